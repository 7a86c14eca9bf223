#pragma once
// The inventory page's product view: the owned amount, a badge for stackable products and the selection of what
// is equipped. A tap on an owned product selects it in place of the others of its category and activates it; a
// refused activation gives the category back the selection it had.

#include "metagame/shop/engine/ShopProductComponent.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Template::Inventory {

class CustomInventoryShelvesComponent;

class CustomInventoryProductComponent : public Services::MetaGame::Shop::ShopProductComponent {
public:
    static void Reflect(platform::TypeBuilder<CustomInventoryProductComponent>& type);

    platform::Ref<platform::Text> ProductTitle;
    platform::Ref<platform::Image> ProductImage;
    platform::Ref<platform::Image> ProductPlaceHolder;
    platform::Ref<platform::Image> Overlay;
    platform::Ref<platform::Image> SelectedOverlay;
    platform::Ref<platform::SceneObject> Badge;
    platform::Ref<platform::Text> Amount;
    // Set by the page.
    platform::Ref<CustomInventoryShelvesComponent> Master;
    bool Selected = false;

    void Init(const Services::MetaGame::Shop::ShopProductPtr& product) override;
    void SetSelected();
    void UnSelect();
    void ShowBadge();
    // Ignored while the product is not owned or while an earlier tap of this view waits for its activation.
    void OnClick();
    bool IsClickPending() const { return _clickPending; }

protected:
    // The button on the view's own object taps it.
    void OnCreate() override;

private:
    bool _clickPending = false;
};

}  // namespace Orvane::Template::Inventory

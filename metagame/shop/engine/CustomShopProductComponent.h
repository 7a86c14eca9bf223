#pragma once
// The shop page's product view: the product's id and icon, and one purchase button for each of its prices that is
// not 0.

#include "metagame/shop/engine/ShopProductComponent.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Template::Shop {

class CustomShopProductComponent : public Services::MetaGame::Shop::ShopProductComponent {
public:
    static void Reflect(platform::TypeBuilder<CustomShopProductComponent>& type);
    static constexpr const char* kNoButton =
        "The ShopProduct Blueprint does not have a ShopProductComponent script attached";

    platform::Ref<platform::Text> ProductTitle;
    platform::Ref<platform::Image> ProductImage;
    platform::TemplateRef PurchaseButtonBlueprint;
    platform::Ref<platform::SceneObject> PurchaseButtonsContainer;
    platform::Ref<platform::Image> ProductPlaceHolder;

    void Init(const Services::MetaGame::Shop::ShopProductPtr& product) override;
};

}  // namespace Orvane::Template::Shop

#pragma once
// The inventory page: one shelf for each chosen category (ValidCat) that is not sold in the shop, and the
// selection across the views of a category.

#include <string>
#include <vector>

#include "metagame/shop/ShopCategory.h"
#include "platform/async/Promise.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Template::Inventory {

class CustomInventoryProductComponent;

class CustomInventoryShelvesComponent : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<CustomInventoryShelvesComponent>& type);
    static constexpr const char* kNoShelf =
        "The ShopSelf Blueprint does not have a CustomShopShelfComponent script attached";

    platform::Ref<platform::SceneObject> ShelvesContainer;
    platform::TemplateRef DefaultInventoryShelfBlueprint;
    std::vector<std::string> ValidCat{"character_outfits", "spells",     "maps",
                                      "flag_shapes",       "flag_icons", "character_shapes"};

    platform::Promise<void> InitCatalogue(bool reset);
    void InitShelf(const Services::MetaGame::Shop::ShopCategoryPtr& category);
    // Unselects every selected view of the shelves of that category.
    void Refresh(const std::string& categoryId);
    // The product views of the shelves of that category, in order.
    std::vector<CustomInventoryProductComponent*> ViewsOf(const std::string& categoryId) const;

protected:
    void OnStart() override;
};

}  // namespace Orvane::Template::Inventory

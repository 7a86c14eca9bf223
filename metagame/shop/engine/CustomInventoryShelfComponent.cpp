/*
 * Supplies an inventory shelf with the products of one category and writes the category's name
 * above them. Init stores the id and hands over to the base shelf, and GetProducts turns that id
 * into a product list once the category arrives.
 */
#include "metagame/shop/engine/CustomInventoryShelfComponent.h"

#include "metagame/shop/ShopController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Inventory::CustomInventoryShelfComponent);

namespace Orvane::Template::Inventory {

using Services::MetaGame::Shop::ShopCategoryPtr;
using Services::MetaGame::Shop::ShopController;
using Services::MetaGame::Shop::ShopProductPtr;

void CustomInventoryShelfComponent::Reflect(platform::TypeBuilder<CustomInventoryShelfComponent>& type) {
    type.Base<ShopShelfComponent>()
        .Field("CategoryId", &CustomInventoryShelfComponent::CategoryId)
        .Field("CategoryNameView", &CustomInventoryShelfComponent::CategoryNameView);
}

void CustomInventoryShelfComponent::Init(const std::string& categoryId) {
    // Set before the base Init, because GetProducts reads CategoryId to choose the category.
    CategoryId = categoryId;
    ShopShelfComponent::Init();
}

platform::Promise<std::vector<ShopProductPtr>> CustomInventoryShelfComponent::GetProducts() {
    // The callback captures a copy of the text's Ref instead of this, so it does not touch the
    // shelf if that is destroyed before the category arrives.
    platform::Ref<platform::Text> nameView = CategoryNameView;
    return ShopController::GetCategory(CategoryId).Then([nameView](const ShopCategoryPtr& category) {
        if (nameView) nameView->SetText(category->Name.value_or(""));
        std::vector<ShopProductPtr> products;
        // No filter and no sort: products that are not owned or not buyable are listed too.
        for (const auto& [id, product] : category->Products) products.push_back(product);
        return products;
    });
}

}  // namespace Orvane::Template::Inventory

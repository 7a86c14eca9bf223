/*
 * Supplies a shop shelf with what can be bought in one category, in sorted order. Init stores the
 * category id before starting the base shelf, and GetProducts checks the category, filters its
 * products and sorts them once it arrives.
 */
#include "metagame/shop/engine/CustomShopShelfComponent.h"

#include <algorithm>
#include <stdexcept>

#include "metagame/shop/ShopController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Shop::CustomShopShelfComponent);

namespace Orvane::Template::Shop {

using Services::MetaGame::Shop::ShopCategoryPtr;
using Services::MetaGame::Shop::ShopController;
using Services::MetaGame::Shop::ShopProductPtr;

void CustomShopShelfComponent::Reflect(platform::TypeBuilder<CustomShopShelfComponent>& type) {
    type.Base<ShopShelfComponent>()
        .Field("CategoryId", &CustomShopShelfComponent::CategoryId)
        .Field("CategoryNameView", &CustomShopShelfComponent::CategoryNameView);
}

void CustomShopShelfComponent::Init(const std::string& categoryId) {
    CategoryId = categoryId;
    ShopShelfComponent::Init();
}

platform::Promise<std::vector<ShopProductPtr>> CustomShopShelfComponent::GetProducts() {
    // Captured by copy so the callback needs nothing from the shelf, which may be gone by then.
    platform::Ref<platform::Text> nameView = CategoryNameView;
    return ShopController::GetCategory(CategoryId).Then([nameView](const ShopCategoryPtr& category) {
        // Thrown inside the callback, so it surfaces as a failure of the returned promise, before
        // the name text is changed.
        if (!category->Buyable) throw std::runtime_error(kNotBuyable);
        if (nameView) nameView->SetText(category->Name.value_or(""));
        std::vector<ShopProductPtr> products;
        for (const auto& [id, product] : category->Products) {
            // A buyable category can still hold products that are not for sale.
            if (!product->NotBuyable) products.push_back(product);
        }
        // Stable, so products that compare equal keep the category's order: from A, B, C, where B
        // sorts before the equal A and C, the result is B, A, C.
        std::stable_sort(products.begin(), products.end(),
                         [](const ShopProductPtr& a, const ShopProductPtr& b) { return a->CompareTo(*b) < 0; });
        return products;
    });
}

}  // namespace Orvane::Template::Shop

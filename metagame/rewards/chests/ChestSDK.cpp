/*
 * Fetches chest products from the shop, with both queries going through Init first so that the
 * catalogue service stands before a category or product is asked for. GetChests narrows the
 * category's products to chests, while GetChest leaves the typed lookup to the shop.
 */
#include "metagame/rewards/chests/ChestSDK.h"

#include "metagame/shop/ChestProductKind.h"
#include "metagame/shop/ShopCatalogueService.h"
#include "metagame/shop/ShopController.h"
#include "metagame/shop/ShopSDK.h"

namespace Orvane::Services::MetaGame::Chest {

using Shop::ChestProductKind;
using Shop::ShopSDK;

platform::Promise<void> ChestSDK::Init() {
    // Makes repeated calls cheap: once the service is registered, the controller is not started
    // again.
    if (Shop::ShopCatalogueService::Registered()) return platform::Promise<void>::Resolved();
    // The empty handler drops the catalogue, which gives both paths the same void result.
    return Shop::ShopController::Init().Then([](const Shop::ShopCataloguePtr&) {});
}

platform::Promise<std::vector<ChestProductPtr>> ChestSDK::GetChests(bool isAdmin) {
    return Init()
        .Then([isAdmin] { return ShopSDK::GetCategory(ChestProductKind::CATEGORY_ID, isAdmin); })
        .Then([](const Shop::ShopCategoryPtr& category) {
            std::vector<ChestProductPtr> chests;
            // A null category resolves to an empty list, not to a failure.
            if (!category) return chests;
            for (const auto& product : category->GetOrderedProducts())
                if (auto chest = std::dynamic_pointer_cast<ChestProduct>(product)) chests.push_back(chest);
            return chests;
        });
}

platform::Promise<ChestProductPtr> ChestSDK::GetChest(const std::string& productId, bool isAdmin) {
    return Init().Then([productId, isAdmin] {
        return ShopSDK::GetProduct<ChestProduct>(ChestProductKind::CATEGORY_ID, productId, isAdmin);
    });
}

}  // namespace Orvane::Services::MetaGame::Chest

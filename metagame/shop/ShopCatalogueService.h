#pragma once
// The seam through which the catalogue records reach the catalogue service (the player's or the back office's
// catalogue, loaded and cached). The service registers itself at start-up; until it has, every call that needs it
// rejects with kMissing.

#include <memory>
#include <string>

#include "metagame/shop/ServiceSlot.h"
#include "platform/async/Promise.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopCategory;
class ShopProduct;

class ShopCatalogueService : public ServiceSlot<std::shared_ptr<ShopCatalogueService>> {
public:
    static constexpr const char* kMissing = "The shop catalogue service is not registered";

    virtual ~ShopCatalogueService() = default;

    // The category of that catalogue (back office when isAdmin, else the player's); when it lacks the category, one
    // built from fallbackJSON. The product asking is handed over, to be added only to the catalogue it is read for.
    virtual platform::Promise<std::shared_ptr<ShopCategory>> GetCategory(const std::string& categoryId, bool isAdmin,
                                                                         Libs::JSON::JSONObjectPtr fallbackJSON,
                                                                         std::shared_ptr<ShopProduct> product) = 0;
    // asPack asks for the pack kind ("product_packs").
    virtual platform::Promise<std::shared_ptr<ShopProduct>> GetProduct(const std::string& categoryId,
                                                                       const std::string& productId, bool isAdmin,
                                                                       bool asPack) = 0;
};

}  // namespace Orvane::Services::MetaGame::Shop

/*
 * Adds ownership and activation to a chest product. A chest is made either from a product or from
 * stored JSON, and both ways pass through Init, which sees to it that an ownership id exists. The
 * remaining wait is not stored: it is worked out from the activation instant on each call.
 */
#include "metagame/rewards/chests/UserChest.h"

#include <algorithm>

#include "backend/ActionToken.h"
#include "core/data/DataCache.h"
#include "core/json/JSONExtensions.h"
#include "metagame/shop/ShopCategory.h"

namespace Orvane::Services::MetaGame::Chest {

using DevTools::Cache::DataCache;
using Libs::JSON::JSONObject;

std::shared_ptr<UserChest> UserChest::From(const ChestProduct& chest) {
    auto owned = std::make_shared<UserChest>();
    auto category = chest.Category.lock();
    // The product's JSON normally carries no ownership id, so Init generates one here.
    owned->Init(chest.ToJSON(), category.get(), false);
    return owned;
}

void UserChest::Init(const JSONObjectPtr& json, Shop::ShopCategory* category, bool isAdmin) {
    ChestProduct::Init(json, category, isAdmin);
    if (!json) {
        // With null JSON an id already held survives; the branch below replaces it with the one
        // read or a new one.
        if (UserCategoryProductOwnerShipId.empty()) UserCategoryProductOwnerShipId = Backend::ActionToken::NewGuid();
        return;
    }
    const auto ownership = json->GetNode("user_category_product_ownership_id");
    UserCategoryProductOwnerShipId = ownership && ownership->IsString() && !ownership->Value().empty()
                                         ? ownership->Value()
                                         : Backend::ActionToken::NewGuid();
    UserCategoryActivatedId = (*json)["user_category_activated_id"].Value();
    ActivatedAt = (*json)["activatedAt"].AsDouble();
    if (const auto products = (*json)["products"].AsArray())
        Products = Tools::Extensions::JSONExtensions::ConvertIntoList<Shop::ShopProductRef>(products);
}

UserChest::JSONObjectPtr UserChest::ToJSON() const {
    auto json = ChestProduct::ToJSON();
    json->Add("user_category_product_ownership_id", UserCategoryProductOwnerShipId);
    json->Add("user_category_activated_id", UserCategoryActivatedId);
    json->Set("activatedAt", FromObject(static_cast<int64_t>(ActivatedAt)));
    return json;
}

double UserChest::GetTimeRemaining() const {
    // Activated at 1000 with a wait of 5000, the chest has 2000 left at 4000 and 0 at 7000. The
    // figure describes a running wait only once IsActivated is true.
    return std::max(ActivatedAt + ActivationTime - DataCache::GetTimeStamp(), 0.0);
}

void UserChest::SetActivatedAt(double instant) {
    ActivatedAt = instant == -1 ? DataCache::GetTimeStamp() : instant;
}

}  // namespace Orvane::Services::MetaGame::Chest

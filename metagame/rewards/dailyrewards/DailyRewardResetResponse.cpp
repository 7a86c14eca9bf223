/*
 * Reads and writes the products and token of a reset as JSON.
 */
#include "metagame/rewards/dailyrewards/DailyRewardResetResponse.h"

#include "core/json/JSONExtensions.h"

namespace Orvane::Services::MetaGame::DailyRewards::Model {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;

void DailyRewardResetResponse::Init(const JSONObjectPtr& json) {
    if (!json) return;
    // Replaces the earlier list instead of adding to it; likewise, a record without a token clears
    // the one held.
    Products = Tools::Extensions::JSONExtensions::ConvertIntoList<Shop::ShopProduct>((*json)["products"].AsArray());
    auto token = (*json)["action_token"].AsObject();
    ActionToken = token && json->Has("action_token") ? std::make_shared<Backend::ActionToken>(token) : nullptr;
}

DailyRewardResetResponse::JSONObjectPtr DailyRewardResetResponse::ToJSON() const {
    auto json = JSONObject::Make();
    auto products = JSONArray::Make();
    // Null entries are skipped, so three products of which one is null give an array of two.
    for (const auto& product : Products)
        if (product) products->Add(product->ToJSON());
    json->Add("products", products);
    if (ActionToken) json->Add("action_token", ActionToken->ToJSON());
    return json;
}

}  // namespace Orvane::Services::MetaGame::DailyRewards::Model

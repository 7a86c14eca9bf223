/*
 * Translates the reward module between JSON and typed records and looks up restore prices by
 * currency.
 */
#include "metagame/rewards/dailyrewards/DailyRewardConfig.h"

#include <stdexcept>

namespace Orvane::Services::MetaGame::DailyRewards::Model {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;

void DailyRewardConfig::Init(const JSONObjectPtr& json) {
    if (!json) return;
    // Both collections are emptied before filling, so a second Init replaces the old content, and
    // a missing key leaves its collection empty.
    Rewards.clear();
    if (auto rewards = (*json)["rewards"].AsArray()) {
        // Skipped elements leave no gap: an object, a number and an object give two rewards, at
        // positions 0 and 1.
        for (const auto& element : rewards->Children())
            if (element && element->IsObject())
                Rewards.push_back(std::make_shared<Shop::ShopProductRef>(element->AsObject()));
    }
    RestorePrice.clear();
    if (auto prices = (*json)["restore_price"].AsObject()) {
        for (const auto& [key, node] : prices->Members()) {
            if (!node || !node->IsObject()) continue;
            auto price = std::make_shared<DailyRewardRestorePriceSingleInfos>();
            price->Init(node->AsObject());
            RestorePrice[key] = price;
        }
    }
}

DailyRewardConfig::JSONObjectPtr DailyRewardConfig::ToJSON() const {
    auto json = JSONObject::Make();
    auto rewards = JSONArray::Make();
    // Null entries are left out, but both keys are written even when they hold nothing.
    for (const auto& reward : Rewards)
        if (reward) rewards->Add(reward->ToJSON());
    json->Add("rewards", rewards);
    auto prices = JSONObject::Make();
    for (const auto& [key, price] : RestorePrice)
        if (price) prices->Add(key, price->ToJSON());
    json->Add("restore_price", prices);
    return json;
}

// These strings must match the keys of "restore_price", since Init stores the keys exactly as they
// arrive.
std::string DailyRewardConfig::RestorePriceKey(CURRENCY currency) {
    switch (currency) {
        case CURRENCY::PREMIUM:
            return "premium_currency";
        case CURRENCY::COINS:
            return "coins";
        default:
            return "soft_currency";
    }
}

// An entry is returned whether or not its price is active; that check is the caller's.
DailyRewardRestorePriceSingleInfosPtr DailyRewardConfig::FindRestorePrice(CURRENCY currency) const {
    auto found = RestorePrice.find(RestorePriceKey(currency));
    return found == RestorePrice.end() ? nullptr : found->second;
}

const DailyRewardRestorePriceSingleInfos& DailyRewardConfig::GetRestorePrice(CURRENCY currency) const {
    auto price = FindRestorePrice(currency);
    if (!price) throw std::runtime_error(kNoPrice + RestorePriceKey(currency));
    // The reference stays valid after the local pointer goes because the map shares the record; it
    // must not outlive this config or a new Init.
    return *price;
}

}  // namespace Orvane::Services::MetaGame::DailyRewards::Model

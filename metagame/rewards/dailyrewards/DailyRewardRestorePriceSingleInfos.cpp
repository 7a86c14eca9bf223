/*
 * Reads and writes one restore price as JSON.
 */
#include "metagame/rewards/dailyrewards/DailyRewardRestorePriceSingleInfos.h"

#include <algorithm>
#include <limits>

namespace Orvane::Services::MetaGame::DailyRewards::Model {

using Libs::JSON::JSONObject;

void DailyRewardRestorePriceSingleInfos::Init(const JSONObjectPtr& json) {
    if (!json) return;
    Active = (*json)["active"].AsBool();
    // Clamped as 64 bits before the narrowing cast, which could not hold a larger number:
    // 3000000000 becomes 2147483647, and -5 becomes 0.
    Price =
        static_cast<int32_t>(std::clamp<int64_t>((*json)["price"].AsLong(), 0, std::numeric_limits<int32_t>::max()));
    // A missing key keeps the earlier text, while the two values above are overwritten on every
    // read.
    if (json->Has("currency")) Currency = (*json)["currency"].Value();
    if (json->Has("sku")) Sku = (*json)["sku"].Value();
}

DailyRewardRestorePriceSingleInfos::JSONObjectPtr DailyRewardRestorePriceSingleInfos::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("active", Active);
    json->Add("price", Price);
    if (Currency) json->Add("currency", *Currency);
    if (Sku) json->Add("sku", *Sku);
    return json;
}

}  // namespace Orvane::Services::MetaGame::DailyRewards::Model

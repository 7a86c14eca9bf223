#pragma once
// The application's "daily_reward" module as a typed record: the series of rewards and the restore prices by
// currency name ("premium_currency", "soft_currency", "coins").

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/CURRENCY.h"
#include "core/json/JSONBasedClass.h"
#include "metagame/rewards/dailyrewards/DailyRewardRestorePriceSingleInfos.h"
#include "metagame/shop/ShopProductRef.h"

namespace Orvane::Services::MetaGame::DailyRewards::Model {

class DailyRewardConfig : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using CURRENCY = Shop::CURRENCY;

    static constexpr const char* kNoPrice = "No restore price for ";

    using JSONBasedClass::Init;
    // "rewards" (product references) and "restore_price" (an object of price records; members that are not objects
    // are left out).
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    // The price entry of the currency (PREMIUM "premium_currency", COINS "coins", SOFT and NONE "soft_currency");
    // throws std::runtime_error with kNoPrice + the key when it is missing.
    const DailyRewardRestorePriceSingleInfos& GetRestorePrice(CURRENCY currency) const;
    // The same, none when missing: callers that walk the currencies skip the ones without an entry.
    DailyRewardRestorePriceSingleInfosPtr FindRestorePrice(CURRENCY currency) const;
    static std::string RestorePriceKey(CURRENCY currency);

    std::vector<Shop::ShopProductRefPtr> Rewards;
    std::map<std::string, DailyRewardRestorePriceSingleInfosPtr> RestorePrice;
};

using DailyRewardConfigPtr = std::shared_ptr<DailyRewardConfig>;

}  // namespace Orvane::Services::MetaGame::DailyRewards::Model

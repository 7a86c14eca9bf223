#pragma once
// The player's daily login rewards. The application names a series of N rewards; each calendar day of the device's
// local clock on which the game checks in gives that day's reward a one-time token, and a claim spends the token on
// a grant through the shop. A missed day stops the series until the player restores it (pays the configured price
// and goes on where it stopped) or resets it (claims what is pending and starts again at day 1); a whole series
// collected begins the next one.
//
// Everything is local: the streak is the profile's two dates, the day list and the check-in record are data-cache
// entries, and only the grants and the payment carry requests of their own. Nothing the player holds is spent before
// what it buys is granted: a claim marks copies of the days, and the marks, the check-in record and the list are
// stored only once the grant has resolved, so a failed grant leaves every token and state as it was.

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/Application.h"
#include "backend/CURRENCY.h"
#include "backend/SelfUser.h"
#include "metagame/rewards/dailyrewards/DailyRewardCheckinResponse.h"
#include "metagame/rewards/dailyrewards/DailyRewardConfig.h"
#include "metagame/rewards/dailyrewards/DailyRewardProduct.h"
#include "metagame/rewards/dailyrewards/DailyRewardResetResponse.h"
#include "metagame/shop/ShopProduct.h"
#include "platform/async/Promise.h"
#include "platform/device/DeviceClock.h"

namespace Orvane::Services::MetaGame::DailyRewards {

class DailyRewardController {
public:
    using CURRENCY = Shop::CURRENCY;
    using DayPtr = Model::DailyRewardProductPtr;
    using DayList = std::vector<DayPtr>;
    using ActionTokenPtr = std::shared_ptr<Backend::ActionToken>;
    using ProductList = std::vector<Shop::ShopProductPtr>;
    using LocalDay = date::local_days;

    static constexpr const char* CACHE_KEY = "DAILY_REWARD";
    static constexpr const char* CHECK_IN_CACHE_KEY = "DAILY_REWARD_CHECK_IN";
    static constexpr const char* FILE_PATH = "daily_rewards.json";
    static constexpr const char* ROUTE = "/daily_reward/get";
    static constexpr const char* DATA_KEY = "daily_reward";
    // The day list lives three hours in the cache; the loader still answers with it afterwards.
    static constexpr int32_t kListHours = 3;

    static constexpr const char* kNotClaimable = "Daily reward is not claimable";
    static constexpr const char* kUnknownToken = "No DailyRewardProduct was found with this action token";
    static constexpr const char* kShouldNotRestore = "Should not restore daily rewards";
    static constexpr const char* kShouldNotReset = "Should not reset daily rewards";
    static constexpr const char* kNoDailyReward = "No daily reward";
    static constexpr const char* kInactivePrice = "Restore price is not active for ";
    static constexpr const char* kNoConfig = "The application has no daily_reward module";
    static constexpr const char* kNotDayRecords = "The daily reward list is not a list of day records";

    DailyRewardController() = delete;

    // Checkin (its failure ignored), then GetList. needSDKInitialized has no effect: loads never wait for start-up.
    static platform::Promise<DayList> Get(bool forceReset = false, bool needSDKInitialized = false);
    // The day list (cache, else "daily_rewards.json") with every day's state computed, stored again. A list with an
    // element that names no product is refused and nothing is stored.
    static platform::Promise<DayList> GetList(bool forceReset = false, bool needSDKInitialized = false);
    // The day's check-in; resolves false in every outcome. An empty series records nothing.
    static platform::Promise<bool> Checkin(bool needSDKInitialized = false);

    // 0 when the last check-in is never, else days(today - series start) mod N; 0 for an empty series.
    static int32_t GetCurrentIndex();
    static int32_t GetCurrentIndexNoCheckIn();
    // The day at the current index of the stored list; rejects with kNoDailyReward for an empty series.
    static platform::Promise<DayPtr> GetActive();
    static int32_t GetUserNbConsecutiveDays();
    // Whether a day of the stored list holds a token.
    static platform::Promise<bool> NeedToClaim();
    // The stored record, or a new empty one.
    static Model::DailyRewardCheckinResponsePtr GetCheckinResponse();
    static bool ShouldRestore();
    static bool ShouldClaim();

    // Rejects with kNotClaimable unless the day is CLAIMABLE; else claims by its token. Resolves none.
    static platform::Promise<Shop::ShopProductPtr> Claim(const DayPtr& dailyRewardProduct);
    // Grants the day holding the token; an unknown token logs and rejects with kUnknownToken. Resolves none.
    static platform::Promise<Shop::ShopProductPtr> Claim(const ActionTokenPtr& actionToken);
    // Grants every day holding a token in one shop call; unless wantToReset, then begins a new series when the
    // current one has run out.
    static platform::Promise<ProductList> ClaimAll(bool wantToReset);
    static platform::Promise<bool> CheckIfBeginNewSerie();
    // Pays the configured price (refused when missing or inactive) and goes on where the series stopped.
    static platform::Promise<ActionTokenPtr> Restore(CURRENCY currencyRestoreType);
    static void RestoreProcessAfterPay();
    // Claims what is pending and starts a new series today. Resolves none.
    static platform::Promise<Model::DailyRewardResetResponsePtr> Reset();

    // The application's "daily_reward" module; throws when the application or the module is missing.
    static Model::DailyRewardConfigPtr ConfigOf(const std::shared_ptr<Backend::Application>& application);

    // Today: the date part of the device clock's local time.
    static LocalDay Today();
    // The local date of a stored instant, and the instant stored for a local date (its local midnight).
    static LocalDay DayOf(Backend::SelfUser::Instant instant);
    static Backend::SelfUser::Instant InstantOf(LocalDay day);
    static bool IsNever(Backend::SelfUser::Instant instant) { return instant <= Backend::SelfUser::kMinDate; }

private:
    // Reset's work; forced when a collected series begins the next one, which needs no waiting restore.
    static platform::Promise<Model::DailyRewardResetResponsePtr> ResetSeries();
    static DayList StoredDays();
    static void StoreDays(const DayList& days);
    static void StoreCheckin(const Model::DailyRewardCheckinResponsePtr& record);
};

}  // namespace Orvane::Services::MetaGame::DailyRewards

/*
 * Runs the daily series from two dates in the player's profile: the start of the series and the
 * last check-in. Checkin compares them with today and either gives the day an action token or
 * records that a claim or restore is waiting, in which case no date moves. Get checks in first,
 * then loads the days and works out their states. The claims start from Get and store used tokens
 * only once the shop has granted the products. Restore and Reset change the dates and clear the
 * restore flag before calling Checkin again, so tokens are handed out in one place.
 */
#include "metagame/rewards/dailyrewards/DailyRewardController.h"

#include <stdexcept>

#include "backend/Account.h"
#include "backend/ApplicationController.h"
#include "backend/DataLoader.h"
#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"
#include "metagame/shop/MoneyController.h"
#include "metagame/shop/ShopController.h"

namespace Orvane::Services::MetaGame::DailyRewards {

using Backend::Account;
using Backend::SelfUser;
using Backend::SelfUserPtr;
using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONObject;
using Model::DailyRewardCheckinResponse;
using Model::DailyRewardCheckinResponsePtr;
using Model::DailyRewardProduct;
using Model::DailyRewardResetResponsePtr;
using STATE = DailyRewardProduct::STATE;

namespace {

// Whole days from earlier to later; a date never set counts as no distance, so a series not yet begun has
// missed nothing.
int64_t DaysBetween(SelfUser::Instant later, SelfUser::Instant earlier) {
    if (DailyRewardController::IsNever(later) || DailyRewardController::IsNever(earlier)) return 0;
    // Both instants are cut to local days before subtracting, so 23:50 and 00:10 the next morning
    // are one day apart, not zero.
    return (DailyRewardController::DayOf(later) - DailyRewardController::DayOf(earlier)).count();
}

int64_t DaysSince(SelfUser::Instant earlier) {
    if (DailyRewardController::IsNever(earlier)) return 0;
    return (DailyRewardController::Today() - DailyRewardController::DayOf(earlier)).count();
}

// Every index goes through here: an empty series has index 0, and a negative distance (a clock set back) still
// lands inside the series.
int32_t IndexIn(int64_t days, size_t count) {
    if (count == 0) return 0;
    const auto n = static_cast<int64_t>(count);
    // The remainder keeps the sign of days, hence the second step. With 7 rewards, 9 gives 2, and
    // -1 gives -1, then 6, the last reward.
    return static_cast<int32_t>(((days % n) + n) % n);
}

// The place for today, counted from the start of the series and not from the last check-in, so it
// moves on at midnight even before a check-in. It wraps round: 7 days after the start of a 7-day
// series it is 0 again.
int32_t CurrentIndex(const SelfUserPtr& profile, size_t count) {
    if (DailyRewardController::IsNever(profile->LastCheckin)) return 0;
    return IndexIn(DaysSince(profile->DailyRewardStrikeStart), count);
}

// The claims use up tokens on these copies, so the loaded days stay as they were if the shop
// refuses. Null days are not expected here; GetList rejects a list that has one.
DailyRewardController::DayList CopiesOf(const DailyRewardController::DayList& days) {
    DailyRewardController::DayList copies;
    copies.reserve(days.size());
    for (const auto& day : days) copies.push_back(day->Copy());
    return copies;
}

template <class T>
platform::Promise<T> Refuse(const std::string& message) {
    return platform::Promise<T>::Rejected(platform::MakeError(message));
}

}  // namespace

// ---- Days ----

DailyRewardController::LocalDay DailyRewardController::Today() {
    // The day changes at midnight on the device's local clock.
    return date::floor<date::days>(platform::DeviceClock::Current().LocalNow());
}

DailyRewardController::LocalDay DailyRewardController::DayOf(SelfUser::Instant instant) {
    return date::floor<date::days>(platform::DeviceClock::Current().ToLocal(instant));
}

// Profile dates are written as the start of a local day, so the hour of the check-in is not kept.
SelfUser::Instant DailyRewardController::InstantOf(LocalDay day) {
    return platform::DeviceClock::Current().ToUtc(platform::DeviceClock::LocalTime(day));
}

// ---- Stored state ----

DailyRewardController::DayList DailyRewardController::StoredDays() {
    DevTools::Cache::CachedDataPtr entry;
    // If the typed read gives nothing but hands back a cache entry, the entry is converted
    // instead. No entry, or one that does not convert, gives an empty list, so callers need no
    // null check but must handle zero days.
    if (auto days = DataCache::GetList<DailyRewardProduct>(CACHE_KEY, entry)) return *days;
    if (entry) return entry->ConvertToList<DailyRewardProduct>().value_or(DayList{});
    return {};
}

void DailyRewardController::StoreDays(const DayList& days) {
    // Key and lifetime are the ones GetList gives the loader, so this list, with its tokens and
    // states, takes the place of the one the loader kept.
    DataCache::CacheList<DailyRewardProduct>(CACHE_KEY, days, kListHours, TIME_UNIT::Hours);
}

void DailyRewardController::StoreCheckin(const DailyRewardCheckinResponsePtr& record) {
    DataCache::CacheOne<DailyRewardCheckinResponse>(CHECK_IN_CACHE_KEY, record, -1, TIME_UNIT::Milliseconds);
}

DailyRewardCheckinResponsePtr DailyRewardController::GetCheckinResponse() {
    if (auto record = DataCache::GetOne<DailyRewardCheckinResponse>(CHECK_IN_CACHE_KEY)) return record;
    // The fallback is not stored, so reading the record never creates one. Callers rely on a
    // non-null result and dereference it at once.
    return std::make_shared<DailyRewardCheckinResponse>();
}

bool DailyRewardController::ShouldRestore() {
    return GetCheckinResponse()->ShouldRestore;
}
bool DailyRewardController::ShouldClaim() {
    return GetCheckinResponse()->ShouldClaim;
}

Model::DailyRewardConfigPtr DailyRewardController::ConfigOf(const std::shared_ptr<Backend::Application>& application) {
    // Throws for a missing application or module instead of returning null, so callers can use the
    // config directly.
    if (!application) throw std::runtime_error(Backend::ApplicationController::kNoApplication);
    if (!application->DailyReward) throw std::runtime_error(kNoConfig);
    auto config = std::make_shared<Model::DailyRewardConfig>();
    config->Init(application->DailyReward);
    return config;
}

// ---- Loading ----

platform::Promise<DailyRewardController::DayList> DailyRewardController::Get(bool forceReset, bool needSDKInitialized) {
    platform::Promise<DayList> answer;
    const auto load = [answer, forceReset, needSDKInitialized] {
        GetList(forceReset, needSDKInitialized)
            .Then([answer](const DayList& days) mutable { answer.Resolve(days); })
            .Catch([answer](std::exception_ptr error) mutable { answer.Reject(error); });
    };
    // The load waits for the check-in because GetList works out the states from the dates and
    // tokens the check-in may have changed. It also runs when the check-in fails, so the player
    // can still see the days; only a failure of the load itself rejects the answer.
    Checkin(needSDKInitialized).Then([load](bool) { load(); }).Catch([load](std::exception_ptr) { load(); });
    return answer;
}

platform::Promise<DailyRewardController::DayList> DailyRewardController::GetList(bool forceReset,
                                                                                 bool /*needSDKInitialized*/) {
    using Backend::DataLoader;
    return DataLoader::GetList<DailyRewardProduct>(ROUTE, std::string(DATA_KEY), nullptr, std::string(CACHE_KEY), true,
                                                   std::string(FILE_PATH), false, false, forceReset, false, nullptr,
                                                   kListHours, TIME_UNIT::Hours)
        .Then([](const DayList& days) {
            for (const auto& day : days) {
                if (day && day->IsDayRecord()) continue;
                // The loader has just kept what it read; a list that is no series is not kept.
                DataCache::RemoveOne(CACHE_KEY);
                throw std::runtime_error(kNotDayRecords);
            }
            const SelfUserPtr profile = Account::GetMyLocalProfile();
            // The last place reached by a check-in, measured up to the last check-in and not up to
            // today.
            const int32_t current =
                IndexIn(DaysBetween(profile->LastCheckin, profile->DailyRewardStrikeStart), days.size());
            const int64_t gap = DaysSince(profile->LastCheckin);
            for (size_t i = 0; i < days.size(); ++i) {
                const auto index = static_cast<int32_t>(i);
                // A claimable day is tested first, so an unclaimed reward is not shown as claimed.
                // Example: start on the 10th, last check-in on the 12th, today the 14th. Then
                // current is 2 and gap is 2, so places 0 to 2 are claimed unless still claimable,
                // place 3 is missed and the later ones are unavailable.
                if (days[i]->IsClaimable())
                    days[i]->SetState(STATE::CLAIMABLE);
                else if (index <= current)
                    days[i]->SetState(STATE::CLAIMED);
                else if (gap >= 1 && index == current + 1)
                    days[i]->SetState(STATE::MISSED);
                else
                    days[i]->SetState(STATE::UNAVAILABLE);
            }
            // Stored again because the loader kept the list before these states were set.
            StoreDays(days);
            return days;
        });
}

platform::Promise<bool> DailyRewardController::Checkin(bool needSDKInitialized) {
    const SelfUserPtr profile = Account::GetMyLocalProfile();
    const LocalDay today = Today();
    // One check-in per local day. A last check-in later than today, after the clock was set back,
    // also counts as done, so no second token is given.
    if (!IsNever(profile->LastCheckin) && DayOf(profile->LastCheckin) >= today)
        return platform::Promise<bool>::Resolved(false);
    return GetList(false, needSDKInitialized).Then([profile, today](const DayList& days) {
        // An empty series has no day to give a token to: nothing is recorded, no date moves.
        if (days.empty()) return false;
        const int32_t index = CurrentIndex(profile, days.size());
        const DayPtr& day = days[static_cast<size_t>(index)];
        // The token's data carries the place in the series along with the product, which tells
        // apart two days that offer the same reward.
        auto data = JSONObject::Make();
        data->Add("reward_key", index);
        data->Add("reward", day->Product->ToJSON());
        auto token = std::make_shared<Backend::ActionToken>(DailyRewardProduct::kActionId, data);

        auto record = GetCheckinResponse();
        bool checkedIn = false;
        // While the last day waits to be claimed no new day is checked in. This comes before the
        // missed-day test, so a finished series asks for its claim first, however long the player
        // was away.
        if (days.back()->IsClaimable()) {
            record->SetShouldClaim(true);
        } else if (!IsNever(profile->LastCheckin) && DayOf(profile->LastCheckin) < today - date::days(1)) {
            record->SetShouldRestore(true);
        } else {
            // Place 0 means a new series, either the very first or one that has wrapped round, so
            // its start moves to today. On other days the start must stay, since places are
            // counted from it.
            if (index == 0) profile->SetDailyRewardStrikeStart(InstantOf(today));
            profile->SetLastCheckIn(InstantOf(today));
            // The record and the day share the same token; Claim later finds the day by comparing
            // token texts.
            record->CreateActionToken(token);
            day->CreateActionToken(token);
            // Asked again because the token may just have gone to the last day, for example place
            // 6 of 7.
            if (days.back()->IsClaimable()) record->SetShouldClaim(true);
            checkedIn = true;
        }
        // The record is stored on every branch, since a waiting claim or restore must be
        // remembered too. Days and profile are written only when a day was really checked in.
        StoreCheckin(record);
        if (checkedIn) {
            StoreDays(days);
            profile->Save();
        }
        return false;
    });
}

// ---- Reading the series ----

int32_t DailyRewardController::GetCurrentIndex() {
    return GetCurrentIndexNoCheckIn();
}

int32_t DailyRewardController::GetCurrentIndexNoCheckIn() {
    return CurrentIndex(Account::GetMyLocalProfile(), StoredDays().size());
}

platform::Promise<DailyRewardController::DayPtr> DailyRewardController::GetActive() {
    const DayList days = StoredDays();
    // With no days the index would be 0, outside the list, so this must be refused before the
    // lookup.
    if (days.empty()) return Refuse<DayPtr>(kNoDailyReward);
    return platform::Promise<DayPtr>::Resolved(days[static_cast<size_t>(GetCurrentIndex())]);
}

int32_t DailyRewardController::GetUserNbConsecutiveDays() {
    const SelfUserPtr profile = Account::GetMyLocalProfile();
    // A distance between dates, so it is 0 on the first day and 2 after check-ins on the 10th,
    // 11th and 12th.
    return static_cast<int32_t>(DaysBetween(profile->LastCheckin, profile->DailyRewardStrikeStart));
}

platform::Promise<bool> DailyRewardController::NeedToClaim() {
    for (const auto& day : StoredDays())
        if (day->IsClaimable()) return platform::Promise<bool>::Resolved(true);
    return platform::Promise<bool>::Resolved(false);
}

// ---- Claims ----

platform::Promise<Shop::ShopProductPtr> DailyRewardController::Claim(const DayPtr& dailyRewardProduct) {
    // The state tested is the one on the object passed in; the token is then matched against
    // freshly loaded days.
    if (!dailyRewardProduct || dailyRewardProduct->State != STATE::CLAIMABLE)
        return Refuse<Shop::ShopProductPtr>(kNotClaimable);
    return Claim(dailyRewardProduct->ActionToken);
}

platform::Promise<Shop::ShopProductPtr> DailyRewardController::Claim(const ActionTokenPtr& actionToken) {
    using Result = platform::Promise<Shop::ShopProductPtr>;
    return Get(false).Then([actionToken](const DayList& days) -> Result {
        const std::string text = actionToken ? actionToken->ToString() : std::string();
        DayList copies = CopiesOf(days);
        DayPtr granted;
        for (size_t i = 0; i < days.size(); ++i) {
            // Tokens are matched by their text, not by pointer, because the caller's token may be
            // another object than the one just loaded. A null token matches nothing and ends in
            // the refusal below.
            if (!actionToken || !days[i]->ActionToken || days[i]->ActionToken->ToString() != text) continue;
            copies[i]->ConsumeActionToken();
            granted = copies[i];
        }
        if (!granted) {
            UI::Console::ZorbelLog::Log(kUnknownToken);
            return Refuse<Shop::ShopProductPtr>(kUnknownToken);
        }
        const auto& product = *granted->Product;
        return Shop::ShopController::UnlockShopProduct(product.CategoryId.value_or(""), product.ProductId.value_or(""),
                                                       product.Quantity, CURRENCY::NONE)
            .Then([copies](const Shop::OfferedProductPtr&) {
                // Reached only after the shop has unlocked the product, so a failed unlock leaves
                // the token stored and the claim can be tried again. The product handed back is
                // null; success is told by the promise resolving.
                auto record = GetCheckinResponse()->Copy();
                record->ConsumeActionToken();
                StoreCheckin(record);
                StoreDays(copies);
                return Shop::ShopProductPtr{};
            });
    });
}

platform::Promise<DailyRewardController::ProductList> DailyRewardController::ClaimAll(bool wantToReset) {
    using Result = platform::Promise<ProductList>;
    return Get(false).Then([wantToReset](const DayList& days) {
        DayList copies = CopiesOf(days);
        Shop::ShopController::RefList references;
        for (const auto& copy : copies) {
            // References are collected and tokens used up in the same pass, so the days stored
            // later are exactly those whose products were requested.
            if (!copy->IsClaimable()) continue;
            references.push_back(copy->Product);
            copy->ConsumeActionToken();
        }
        return Shop::ShopController::UnlockMultipleShopProducts(references, CURRENCY::NONE)
            .Then([copies, wantToReset](const ProductList& products) -> Result {
                auto record = GetCheckinResponse()->Copy();
                record->ConsumeActionToken();
                StoreCheckin(record);
                StoreDays(copies);
                // A reset stops here because it restarts the series itself. Going on would lead
                // through CheckIfBeginNewSerie and ResetSeries back into ClaimAll.
                if (wantToReset) return Result::Resolved(products);
                return CheckIfBeginNewSerie().Then([products](bool) { return products; });
            });
    });
}

platform::Promise<bool> DailyRewardController::CheckIfBeginNewSerie() {
    return Get(false).Then([](const DayList& days) -> platform::Promise<bool> {
        const SelfUserPtr profile = Account::GetMyLocalProfile();
        const auto count = static_cast<int64_t>(days.size());
        // Take 7 days started on the 10th and last checked in on the 16th. On the 16th the
        // distance is 6 and nothing happens. On the 17th the check-in inside Get has already
        // wrapped to place 0 and moved the start. On the 18th that check-in finds a missed day,
        // the distance is 8, and the series is reset.
        if (count == 0 || IsNever(profile->DailyRewardStrikeStart) ||
            DaysSince(profile->DailyRewardStrikeStart) < count)
            return platform::Promise<bool>::Resolved(false);
        // The series has run out: the next one begins through the reset's own path, with no waiting restore needed.
        return ResetSeries().Then([](const DailyRewardResetResponsePtr&) { return true; });
    });
}

// ---- Restore and reset ----

platform::Promise<DailyRewardController::ActionTokenPtr> DailyRewardController::Restore(CURRENCY currencyRestoreType) {
    using Result = platform::Promise<ActionTokenPtr>;
    if (!ShouldRestore()) return Refuse<ActionTokenPtr>(kShouldNotRestore);
    return Backend::ApplicationController::GetSelectedApplication(false).Then(
        [currencyRestoreType](const std::shared_ptr<Backend::Application>& application) -> Result {
            const auto config = ConfigOf(application);
            // This reference points into config, which must stay alive while it is used. A
            // currency without an entry makes GetRestorePrice throw.
            const auto& price = config->GetRestorePrice(currencyRestoreType);
            // The popup never offers an inactive currency, so neither does the service.
            if (!price.Active) {
                using Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS;
                return Refuse<ActionTokenPtr>(kInactivePrice + CURRENCY_METHODS::GetName(currencyRestoreType));
            }
            // Payment comes first, so when it fails the dates and the restore flag are left as
            // they were.
            return Money::MoneyController::Pay(currencyRestoreType, price.Price, Money::TransactionSource::PAYMENT)
                .Then([](const Money::WalletView&) {
                    RestoreProcessAfterPay();
                    auto record = GetCheckinResponse()->Copy();
                    // Checkin only ever raises this flag, so it has to be cleared here or the
                    // restore would still be waiting afterwards.
                    record->SetShouldRestore(false);
                    StoreCheckin(record);
                    // With the last check-in now set to yesterday, this takes the normal path and
                    // gives today its token. That token is in the stored record; the one returned
                    // here is null.
                    return Checkin(false).Then([](bool) { return ActionTokenPtr{}; });
                });
        });
}

void DailyRewardController::RestoreProcessAfterPay() {
    const SelfUserPtr profile = Account::GetMyLocalProfile();
    const LocalDay start = DayOf(profile->DailyRewardStrikeStart);
    const int64_t checkedIn = DaysBetween(profile->LastCheckin, profile->DailyRewardStrikeStart);
    // Example: start on the 10th, last check-in on the 12th, today the 15th. checkedIn is 2, the
    // first missed day is the 13th, and missed is 2. The start moves to the 12th and the last
    // check-in to the 14th, so today is at place 3, right after place 2 where the player stopped.
    const int64_t missed = (Today() - (start + date::days(checkedIn + 1))).count();
    profile->SetDailyRewardStrikeStart(InstantOf(start + date::days(missed)));
    profile->SetLastCheckIn(InstantOf(Today() - date::days(1)));
    profile->Save();
}

platform::Promise<DailyRewardResetResponsePtr> DailyRewardController::Reset() {
    if (!ShouldRestore()) return Refuse<DailyRewardResetResponsePtr>(kShouldNotReset);
    return ResetSeries();
}

platform::Promise<DailyRewardResetResponsePtr> DailyRewardController::ResetSeries() {
    // Waiting rewards are granted before the dates are cleared, so a reset does not lose them. It
    // also frees the last day, which would otherwise keep the Checkin below from starting a new
    // series.
    return ClaimAll(true).Then([](const ProductList&) {
        const SelfUserPtr profile = Account::GetMyLocalProfile();
        // Both dates go back to the unset value before Checkin runs, so it sees no missed day and
        // begins at place 0 with today as the start.
        profile->SetDailyRewardStrikeStart(SelfUser::kMinDate);
        profile->SetLastCheckIn(SelfUser::kMinDate);
        profile->Save();
        // Read only now, because the check-in inside ClaimAll may have raised the restore flag
        // again and stored it.
        auto record = GetCheckinResponse()->Copy();
        record->SetShouldRestore(false);
        StoreCheckin(record);
        return Checkin(false).Then([](bool) { return DailyRewardResetResponsePtr{}; });
    });
}

}  // namespace Orvane::Services::MetaGame::DailyRewards

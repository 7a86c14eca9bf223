/*
 * Reads, merges, changes and caches the player's profile with its wallets. Init fills the object
 * from a record and notes in _readBalances which balances that record carried; Update uses the
 * note to merge a partial reply into another profile without zeroing the other wallets.
 * AddToWallet and SetWalletBalance change one wallet and then save, whereas Init and Update go to
 * the wallets directly, so reading a record does not trigger a save for each balance. Callers
 * outside get wallet views through the getters.
 */
#include "backend/SelfUser.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include "backend/OptionalText.h"
#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONObject;
using UI::Console::LogSource;
using UI::Console::ZorbelLog;
using Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS;

const SelfUser::Instant SelfUser::kMinDate{date::sys_days(date::year(1) / 1 / 1)};

namespace {

// The constructor, Init and ToJSON all walk this list. A currency missing from it gets no wallet
// at construction, and WalletOf and GetWallet throw for a currency without one.
constexpr MetaGame::Shop::CURRENCY kWalletOrder[] = {MetaGame::Shop::CURRENCY::COINS, MetaGame::Shop::CURRENCY::PREMIUM,
                                                     MetaGame::Shop::CURRENCY::SOFT};

// The device's clock, or one in UTC where the run has none.
const platform::DeviceClock& Clock() {
    if (platform::DeviceClock::HasCurrent()) return platform::DeviceClock::Current();
    // Built once, on the first call that finds no current device clock, and kept for later ones.
    static const std::unique_ptr<platform::DeviceClock> utc = [] {
        auto clock = std::make_unique<platform::DeviceClock>();
        clock->SetTimeZone("UTC");
        return clock;
    }();
    return *utc;
}

}  // namespace

SelfUser::SelfUser() {
    for (CURRENCY currency : kWalletOrder) Wallets.insert_or_assign(currency, Wallet(currency, 0));
}

std::string SelfUser::FormatDate(Instant date) {
    return Clock().FormatIso(date);
}

std::optional<SelfUser::Instant> SelfUser::ParseDate(const std::string& text) {
    return Clock().ParseIso(text);
}

void SelfUser::Init(const JSONObjectPtr& json) {
    // The base class runs before the null check, so it handles a null record by its own rules
    // while the fields below stay as they are.
    User::Init(json);
    if (!json) return;
    const JSONObject& object = *json;
    NbFriends = object["friendship_friends"].AsInt();
    IsAnonymous = object["isAnonymous"].AsBool();
    // The set must describe this record alone. A currency left over from an earlier Init would
    // make Update copy a balance that this record did not carry.
    _readBalances.clear();
    for (CURRENCY currency : kWalletOrder) {
        const std::string key = CURRENCY_METHODS::GetString(currency);
        // An absent or null balance neither touches the wallet nor enters _readBalances, so it is
        // not mistaken for a real 0.
        if (!object.Has(key) || object[key].IsNull()) continue;
        const int64_t balance = object[key].AsLong();
        // Read as 64 bits first so that a large value is clamped instead of wrapped: 3000000000
        // becomes 2147483647 and -5 becomes 0, each with a warning.
        const int64_t bounded = std::clamp<int64_t>(balance, 0, std::numeric_limits<int32_t>::max());
        if (bounded != balance) {
            ZorbelLog::LogWarning(LogSource::Zorbel, "The profile's " + key + " balance " + object[key].Value() +
                                                         " reads as " + std::to_string(bounded));
        }
        WalletOf(currency).SetBalance(bounded);
        // A record with only the COINS key leaves the set as {COINS}, and Update then copies that
        // one balance.
        _readBalances.insert(currency);
    }
    Language = OptionalText(object, "language");
    HardLanguage = object["hard_language"].AsBool();
    NotificationUnseen = object["not_seen"].AsInt();
    // A missing date and an unreadable one both give kMinDate, but only the unreadable one is
    // logged.
    const auto readDate = [&object](const char* key) {
        const std::optional<std::string> text = OptionalText(object, key);
        if (!text) return kMinDate;
        if (auto date = ParseDate(*text)) return *date;
        ZorbelLog::LogWarning(LogSource::Zorbel,
                              std::string("The profile's ") + key + " cannot be read; it counts as never set");
        return kMinDate;
    };
    DailyRewardStrikeStart = readDate("daily_reward_strike_start");
    LastCheckin = readDate("last_checkin");
    MaxStrike = object["max_strike"].AsInt();
}

SelfUser::JSONObjectPtr SelfUser::ToJSON() const {
    auto json = JSONObject::Make();
    WriteInto(*json);
    json->Add("friendship_friends", NbFriends);
    json->Add("isAnonymous", IsAnonymous);
    // Every wallet in the list is written, including those at 0, so a record made here carries all
    // the balances when Init reads it back.
    for (CURRENCY currency : kWalletOrder) json->Add(CURRENCY_METHODS::GetString(currency), GetWallet(currency).Amount);
    if (Language) json->Add("language", *Language);
    json->Add("hard_language", HardLanguage);
    json->Add("not_seen", NotificationUnseen);
    json->Add("daily_reward_strike_start", FormatDate(DailyRewardStrikeStart));
    json->Add("last_checkin", FormatDate(LastCheckin));
    json->Add("max_strike", MaxStrike);
    return json;
}

bool SelfUser::Update(const JSONBasedClassPtr& other, bool doSave) {
    // A null pointer, another type or this same object gives false, with nothing changed or saved.
    auto user = std::dynamic_pointer_cast<SelfUser>(other);
    if (!user || user.get() == this) return false;
    // The base is told not to save, since the profile is only half merged at this point; the one
    // save comes at the end.
    User::Update(other, false);
    NbFriends = user->NbFriends;
    IsAnonymous = user->IsAnonymous;
    // An unset language keeps the present one. The plain fields around it are taken as they stand
    // in the other profile, and the streak dates and MaxStrike are not merged here.
    if (user->Language) Language = user->Language;
    HardLanguage = user->HardLanguage;
    NotificationUnseen = user->NotificationUnseen;
    // A partial reply holds 0 for every balance it did not carry; only the balances it read are taken.
    for (CURRENCY currency : user->_readBalances) WalletOf(currency).SetBalance(user->GetWallet(currency).Amount);
    if (doSave) Save();
    return true;
}

void SelfUser::Save() {
    auto self = Shared<SelfUser>();
    // The id is part of the cache key, so a profile without one is not cached.
    if (!self || !Id) return;
    DataCache::CacheOne<SelfUser>(CACHE_KEY + *Id, self, kLifetimeHours, TIME_UNIT::Hours);
}

SelfUser::Wallet& SelfUser::WalletOf(CURRENCY currency) {
    auto found = Wallets.find(currency);
    // Throws instead of adding a wallet, so an unknown currency cannot quietly start a balance of
    // its own.
    if (found == Wallets.end()) throw std::runtime_error("No wallet in " + CURRENCY_METHODS::GetName(currency));
    return found->second;
}

int32_t SelfUser::AddToWallet(CURRENCY currency, int64_t amount) {
    const int32_t balance = WalletOf(currency).AddAmount(amount);
    // Reached only if the wallet accepted the change, so the cached profile already holds the new
    // balance.
    Save();
    return balance;
}

int32_t SelfUser::SetWalletBalance(CURRENCY currency, int64_t amount) {
    const int32_t balance = WalletOf(currency).SetBalance(amount);
    Save();
    return balance;
}

SelfUser::WalletView SelfUser::GetWallet(CURRENCY currency) const {
    auto found = Wallets.find(currency);
    if (found == Wallets.end()) throw std::runtime_error("No wallet in " + CURRENCY_METHODS::GetName(currency));
    return found->second.GetView();
}

platform::OrderedMap<SelfUser::CURRENCY, SelfUser::WalletView> SelfUser::GetWallets() const {
    platform::OrderedMap<CURRENCY, WalletView> views;
    for (const auto& [currency, wallet] : Wallets) views.insert_or_assign(currency, wallet.GetView());
    return views;
}

uint64_t SelfUser::GetWalletChangeCount(CURRENCY currency) const {
    auto found = Wallets.find(currency);
    // Unlike GetWallet, a missing wallet counts as never changed instead of throwing.
    return found == Wallets.end() ? 0 : found->second.ChangeCount();
}

SelfUser::Instant SelfUser::SetDailyRewardStrikeStart(Instant date) {
    DailyRewardStrikeStart = date;
    return date;
}

SelfUser::Instant SelfUser::SetLastCheckIn(Instant date) {
    LastCheckin = date;
    return date;
}

}  // namespace Orvane::Services::Backend

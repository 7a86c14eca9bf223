#pragma once
// The player's own profile: the public record plus one wallet per currency, the language and the daily-reward
// streak dates. The local profile (Account::GetMyLocalProfile) is the one the money service and the rewards change;
// every wallet change saves it at once.
//
// These wallets are the profile's balances; the race's coin balance is another one, kept by the game, and the two
// are never mixed. Dates are written in ISO 8601 with their offset; the device's older "MM/dd/yyyy HH:mm:ss" form is
// still read, and an unreadable date reads as the minimum date-time.

#include <cstdint>
#include <set>
#include <string>

#include "backend/CURRENCY.h"
#include "backend/User.h"
#include "backend/Wallet.h"
#include "backend/WalletView.h"
#include "platform/collections/OrderedMap.h"
#include "platform/device/DeviceClock.h"

namespace Orvane::Services::Backend {

class SelfUser : public User {
public:
    using CURRENCY = MetaGame::Shop::CURRENCY;
    using Wallet = MetaGame::Money::Wallet;
    using WalletView = MetaGame::Money::WalletView;
    using Instant = platform::DeviceClock::Instant;

    // 0001-01-01T00:00:00 UTC: a date never set.
    static const Instant kMinDate;

    // Three wallets at 0, in the order COINS, PREMIUM, SOFT.
    SelfUser();

    using User::Init;
    // The user keys, then the profile's; a balance key present sets that wallet (clamped into 0 .. 2147483647 with a
    // warning), a missing one leaves it.
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;
    using User::Update;
    // Only from another SelfUser: its set values, and only the balances it actually read.
    bool Update(const JSONBasedClassPtr& other, bool doSave) override;
    void Save() override;

    // Wallet::AddAmount, then Save; a refused change throws and saves nothing.
    int32_t AddToWallet(CURRENCY currency, int64_t amount);
    int32_t SetWalletBalance(CURRENCY currency, int64_t amount);
    WalletView GetWallet(CURRENCY currency) const;
    platform::OrderedMap<CURRENCY, WalletView> GetWallets() const;
    // Changes that the money service compares before it applies a late server balance.
    uint64_t GetWalletChangeCount(CURRENCY currency) const;
    // Neither saves; the caller does.
    Instant SetDailyRewardStrikeStart(Instant date);
    Instant SetLastCheckIn(Instant date);

    // The dates' stored form, and their reading (ISO first, then the older form; nothing for neither).
    static std::string FormatDate(Instant date);
    static std::optional<Instant> ParseDate(const std::string& text);

    int32_t NbFriends = 0;
    bool IsAnonymous = false;
    platform::OrderedMap<CURRENCY, Wallet> Wallets;
    Text Language;
    bool HardLanguage = false;
    int32_t NotificationUnseen = 0;
    Instant DailyRewardStrikeStart = kMinDate;
    Instant LastCheckin = kMinDate;
    int32_t MaxStrike = 0;

private:
    Wallet& WalletOf(CURRENCY currency);
    // The currencies whose balance the last Init read.
    std::set<CURRENCY> _readBalances;
};

using SelfUserPtr = std::shared_ptr<SelfUser>;

}  // namespace Orvane::Services::Backend

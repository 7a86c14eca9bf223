#pragma once
// The currencies of the player's wallets and of the shop's prices, and the JSON keys that name them in every balance
// and price record. No currency has the value 3; NONE stands for "no currency" (no compensation, for one).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reflect/EnumNames.h"

namespace Orvane::Services::MetaGame::Shop {

enum class CURRENCY : int32_t { PREMIUM = 0, SOFT = 1, COINS = 2, NONE = 4 };

}  // namespace Orvane::Services::MetaGame::Shop

// The member names are the display names and the prefixes of the wallet events ("COINS" + "WalletChanged").
template <>
struct platform::EnumNames<Orvane::Services::MetaGame::Shop::CURRENCY> {
    using CURRENCY = Orvane::Services::MetaGame::Shop::CURRENCY;
    static constexpr EnumEntry<CURRENCY> Entries[] = {
        {CURRENCY::PREMIUM, "PREMIUM"}, {CURRENCY::SOFT, "SOFT"}, {CURRENCY::COINS, "COINS"}, {CURRENCY::NONE, "NONE"}};
};

namespace Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model {

class CURRENCY_METHODS {
public:
    using CURRENCY = Orvane::Services::MetaGame::Shop::CURRENCY;

    CURRENCY_METHODS() = delete;

    // "premium_currency", "soft_currency" or "coins"; any other value (NONE included) gives "coins".
    static std::string GetString(CURRENCY currency);
    // The member's name ("PREMIUM", "SOFT", "COINS"); the number's text for a value outside the list.
    static std::string GetName(CURRENCY currency);
    // The currency a balance or price key names; nothing for any other key.
    static std::optional<CURRENCY> FromKey(std::string_view key);
};

}  // namespace Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model

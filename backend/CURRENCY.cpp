/*
 * Translates the currency enum to and from JSON keys, and to member names. The key translation is
 * not symmetric: NONE is written as "coins", which reads back as COINS.
 */
#include "backend/CURRENCY.h"

namespace Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model {

std::string CURRENCY_METHODS::GetString(CURRENCY currency) {
    switch (currency) {
        case CURRENCY::PREMIUM:
            return "premium_currency";
        case CURRENCY::SOFT:
            return "soft_currency";
        default:
            return "coins";
    }
}

std::string CURRENCY_METHODS::GetName(CURRENCY currency) {
    const std::string_view name = platform::EnumName(currency);
    // The value 3 has no entry and comes out as "3".
    return name.empty() ? std::to_string(static_cast<int32_t>(currency)) : std::string(name);
}

std::optional<CURRENCY_METHODS::CURRENCY> CURRENCY_METHODS::FromKey(std::string_view key) {
    if (key == "coins") return CURRENCY::COINS;
    if (key == "premium_currency") return CURRENCY::PREMIUM;
    if (key == "soft_currency") return CURRENCY::SOFT;
    // Matching is exact and case-sensitive.
    return std::nullopt;
}

}  // namespace Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model

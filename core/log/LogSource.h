/*
 * Numbers the log tags and ties each number to its text, which serves both log prefixes and
 * settings assets. The enum value is the index into kLogSourceNames, and the EnumNames table is
 * built from that array at compile time, so the names are written out just once.
 */
#pragma once
// The source tags of the publisher code's log lines.

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/reflect/EnumNames.h"

namespace Orvane::Services::UI::Console {

enum class LogSource {
    ABTesting = 0,
    Achievements = 1,
    Ads = 2,
    Analytics = 3,
    ChestRoom = 4,
    CrossPromotion = 5,
    GDPR = 6,
    IAP = 7,
    Notifications = 8,
    PatternManager = 9,
    PopupsManager = 10,
    Sequence = 11,
    Zorbel = 12,
    Shop = 13,
    Web = 14,
};

// The order must follow the enum: index 7 is "IAP" because IAP = 7. A new member needs its name at
// the matching position and a larger array size.
inline constexpr std::array<std::string_view, 15> kLogSourceNames = {
    "ABTesting",     "Achievements",   "Ads",           "Analytics", "ChestRoom", "CrossPromotion", "GDPR", "IAP",
    "Notifications", "PatternManager", "PopupsManager", "Sequence",  "Zorbel",    "Shop",           "Web"};

// The member's name, as written in settings assets.
inline std::string_view LogSourceName(LogSource source) {
    // A value outside 0 to 14 makes at() throw std::out_of_range.
    return kLogSourceNames.at(static_cast<size_t>(source));
}

}  // namespace Orvane::Services::UI::Console

// Settings assets write tags by member name.
template <>
struct platform::EnumNames<Orvane::Services::UI::Console::LogSource> {
    using LogSource = Orvane::Services::UI::Console::LogSource;
    static constexpr auto Entries = [] {
        std::array<EnumEntry<LogSource>, Orvane::Services::UI::Console::kLogSourceNames.size()> entries{};
        for (size_t i = 0; i < entries.size(); ++i) {
            entries[i] = {static_cast<LogSource>(i), Orvane::Services::UI::Console::kLogSourceNames[i]};
        }
        return entries;
    }();
};

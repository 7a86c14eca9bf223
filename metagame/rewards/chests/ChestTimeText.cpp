/*
 * Turns a wait in milliseconds into padded text, with both formats sharing one clamp and rounding
 * step.
 */
#include "metagame/rewards/chests/ChestTimeText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace Zorbel::Template::Chests::UserChests {

namespace {

int64_t Seconds(double milliseconds) {
    // Clamped before the division, then cut to whole seconds: 1999 gives 1, and -500 gives 0.
    return static_cast<int64_t>(std::max(milliseconds, 0.0) / 1000.0);
}

}  // namespace

std::string ChestTimeText::HoursMinutes(double milliseconds) {
    const int64_t seconds = Seconds(milliseconds);
    // The hours are not wrapped at 24, only the minutes at 60: 90061000 ms is 90061 s, written
    // "25h:01m".
    return fmt::format("{:02}h:{:02}m", seconds / 3600, seconds / 60 % 60);
}

std::string ChestTimeText::HoursMinutesSeconds(double milliseconds) {
    const int64_t seconds = Seconds(milliseconds);
    return fmt::format("{:02}h:{:02}m:{:02}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace Zorbel::Template::Chests::UserChests

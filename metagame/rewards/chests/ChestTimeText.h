#pragma once
// How the chest views write a wait: hours in total (a 25-hour wait reads "25h:00m", never "01h:00m"), then minutes
// and seconds, each with at least two digits.

#include <string>

namespace Zorbel::Template::Chests::UserChests {

class ChestTimeText {
public:
    ChestTimeText() = delete;

    // "{hours:D2}h:{minutes:D2}m" of a wait in ms; a negative wait reads as 0.
    static std::string HoursMinutes(double milliseconds);
    // "{hours:D2}h:{minutes:D2}m:{seconds:D2}s".
    static std::string HoursMinutesSeconds(double milliseconds);
};

}  // namespace Zorbel::Template::Chests::UserChests

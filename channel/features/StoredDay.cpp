#include "channel/features/StoredDay.h"

#include <cstdio>

#include "platform/device/DeviceClock.h"

date::local_days StoredDay::Today() {
    return date::floor<date::days>(platform::DeviceClock::Current().LocalNow());
}

date::local_days StoredDay::Parse(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d-%u-%u%c", &year, &month, &day, &tail) == 3) {
        const date::year_month_day ymd{date::year{year}, date::month{month}, date::day{day}};
        if (ymd.ok()) return date::local_days(ymd);
    }
    return date::local_days(date::year{1} / 1 / 1);
}

std::string StoredDay::Text(date::local_days day) {
    return date::format("%F", day);
}

std::string StoredDay::MidnightText(date::local_days day) {
    const platform::DeviceClock& clock = platform::DeviceClock::Current();
    return clock.FormatIso(clock.ToUtc(platform::DeviceClock::LocalTime(day)));
}

std::optional<date::local_days> StoredDay::ParseMoment(const std::string& text) {
    const platform::DeviceClock& clock = platform::DeviceClock::Current();
    if (auto instant = clock.ParseIso(text)) return date::floor<date::days>(clock.ToLocal(*instant));
    // Culture forms with the year first ("2026/7/1 0:00:00") or last ("7/1/2026 12:00:00 AM", "01/07/2026 ...").
    // Only the date part matters; a form whose day and month could swap reads month first, as the device wrote it.
    int first = 0;
    int second = 0;
    int third = 0;
    char separator = 0;
    char again = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c%d", &first, &separator, &second, &again, &third) != 5) return std::nullopt;
    if ((separator != '/' && separator != '.' && separator != '-') || again != separator) return std::nullopt;
    auto make = [](int year, int month, int day) {
        return date::year{year} / date::month{static_cast<unsigned>(month)} / date::day{static_cast<unsigned>(day)};
    };
    date::year_month_day ymd = first > 31 ? make(first, second, third) : make(third, first, second);
    if (!ymd.ok() && first <= 31) ymd = make(third, second, first);  // day first ("31.12.2026")
    if (!ymd.ok()) return std::nullopt;
    return date::local_days(ymd);
}

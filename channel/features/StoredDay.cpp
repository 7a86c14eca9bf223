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

#pragma once
// Days as the channel features keep them in the key-value store: the device's local day, written "2026-07-01";
// older saves wrote the shorter "2026-7-1", which still reads. Anything unreadable reads as the earliest day, so a
// garbled value counts as long past.

#include <string>

#include <date/date.h>

class StoredDay {
public:
    StoredDay() = delete;

    // Today on the device's clock, in its time zone.
    static date::local_days Today();
    static date::local_days Parse(const std::string& text);
    static std::string Text(date::local_days day);
};

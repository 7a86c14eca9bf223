#pragma once
// Days as the channel features keep them in the key-value store: the device's local day, written "2026-07-01";
// older saves wrote the shorter "2026-7-1", which still reads. Anything unreadable reads as the earliest day, so a
// garbled value counts as long past.
//
// The play-time counter keeps its day as the moment of local midnight instead, ISO 8601 with the offset
// ("2026-07-01T00:00:00+08:00"); older saves wrote the device culture's date-and-time text ("7/1/2026 12:00:00 AM",
// "2026/7/1 0:00:00"), which still reads.

#include <optional>
#include <string>

#include <date/date.h>

class StoredDay {
public:
    StoredDay() = delete;

    // Today on the device's clock, in its time zone.
    static date::local_days Today();
    static date::local_days Parse(const std::string& text);
    static std::string Text(date::local_days day);

    // The day's local midnight as ISO 8601 with the device zone's offset at that moment.
    static std::string MidnightText(date::local_days day);
    // The local day of a stored moment: ISO 8601 (any offset) or an older culture form; nothing when unreadable.
    static std::optional<date::local_days> ParseMoment(const std::string& text);
};

#pragma once
// The daily race's time, which the player cannot move by changing the phone's clock. Once per run it settles one
// stamp: the "date" (or "Date") reply header of a public web page (ClockSettings) when it arrives within 1.5 s of
// real time, else the device clock. Live time is that stamp plus the real time since start-up, so it goes on while
// the game is paused. It also keeps the stamp of the very first start ("FirstLoginTime" in the data cache, never
// expiring) and derives the daily race's day index, the current day and the time left until the next midnight.
//
// Stamps are whole seconds (rounded down) from 1970-01-01 00:00 to a date-time, both read as local wall-clock time
// of the device's zone: a stamp encodes local time, not universal time (the header's GMT date is converted to local
// time first), and GetDate gives local date-times back, so days change at local midnight. Across a daylight-saving
// change the day boundary stays at local midnight and a day may last 23 or 25 hours of real time; that is the model.
//
// Settling: the first of the answer, the failure of the request, or the time-out settles the stamp; the later one
// changes nothing. The time-out runs on real time (a time scale of 0 does not hold it back). A header that is
// missing, empty or not an HTTP date (RFC 1123, "Wed, 01 Jul 2026 12:00:00 GMT") counts as missing: the device time
// is taken when the request is over. Only the first Init of a run fetches; a new run (a new host) starts afresh, as
// a new process would. Main thread only.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/device/DeviceClock.h"

class Clock {
public:
    // A local wall-clock date-time.
    using DateTime = platform::DeviceClock::LocalTime;
    using TimeSpan = std::chrono::microseconds;

    static constexpr const char* FIRST_LOGIN_TIMESTAMP_KEY = "FirstLoginTime";
    // Seconds of real time granted to the web answer.
    static constexpr float timeOutDelay = 1.5f;
    static constexpr double kSecondsPerDay = 86400;

    Clock() = delete;

    // Starts the fetch, unless a stamp is settled or a fetch of this run is under way.
    static void Init();
    // The time-out and the request of the web page's headers, started together.
    static void FetchTrustedTime();
    // Takes the device time unless a web stamp was set; stores the first start when none is stored; settles.
    static void FinalizeInit();

    // The settled stamp plus the real seconds since start-up (-1 plus those seconds before settling).
    static double GetLiveTimestamp();
    static DateTime GetDate(double stamp);
    // Midnight of GetDate.
    static DateTime GetDay(double stamp);
    static DateTime GetLiveDate();
    static DateTime GetLiveDay();
    // The stored stamp of the first start, -1 when there is none.
    static int64_t GetFirstInstallTimeStamp();
    static DateTime GetFirstInstallDate();
    // Local midnights passed since the first start: whole days (truncated) from the first start's midnight to the
    // live date-time; 0 on the first day.
    static int GetDayIndex();
    // From the live date-time to the next local midnight.
    static TimeSpan GetRemainingDayTime();
    static double GetRemainingDaySeconds();
    // The settled stamp; -1 while none.
    static double GetTimeStamp();
    static bool isInit();
    static void isInit(bool value);
    // The time-out came first in this run.
    static bool timeOutReached();
    // Moves the first start and the stamp one day back: the day index stays, the live day goes one day back.
    static void SkipDay();
    // Diagnostic lines in the engine log, each a label and a value.
    static void DebugPrint();

    // The stamp of an instant: local wall-clock seconds of the device's zone since 1970-01-01 00:00, rounded down.
    static double StampOf(platform::DeviceClock::Instant instant);
    // An HTTP date in the IMF-fixdate form of RFC 1123 ("Sun, 06 Nov 1994 08:49:37 GMT"), with a weekday that fits
    // the date; nothing for anything else.
    static std::optional<platform::DeviceClock::Instant> ParseHttpDate(std::string_view text);
};

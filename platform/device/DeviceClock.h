#pragma once
// The device's wall clock: what the phone's own clock says, in UTC and in the device's time zone (IANA names, read
// from the system's zone files through the date library).
//
// The clock starts at a settable instant (the app's --device-time; by default the system's now) and advances with a
// time source the app supplies (seconds since some start; by default the steady clock), so headless runs read the
// same dates every time. Date texts are ISO 8601 with their offset; a few older text forms are still read.

#include <date/tz.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DeviceClock {
public:
    using Instant = date::sys_time<std::chrono::microseconds>;
    using LocalTime = date::local_time<std::chrono::microseconds>;
    // Seconds elapsed since any fixed point; only differences are used.
    using TimeSource = std::function<double()>;

    // In the system's time zone, reading the system's now and advancing with the steady clock.
    DeviceClock();

    // The clock game code reads; set by the app and by test fixtures. Throws std::logic_error when none is set.
    static DeviceClock& Current();
    static bool HasCurrent();
    // nullptr clears it. A clock clears it itself when it is destroyed while current.
    static void SetCurrent(DeviceClock* clock);
    ~DeviceClock();
    DeviceClock(const DeviceClock&) = delete;
    DeviceClock& operator=(const DeviceClock&) = delete;

    // An IANA name such as "Europe/Paris"; throws std::invalid_argument for a name the zone files do not know.
    void SetTimeZone(std::string_view name);
    const std::string& TimeZoneName() const { return _zoneName; }
    // $TZ when it names a zone, else the zone of /etc/localtime, else "UTC".
    static std::string SystemTimeZoneName();

    // The clock reads `start` now and advances from it with the time source.
    void SetStart(Instant start);
    // The reading goes on from where it is, advancing with the new source from now on.
    void SetTimeSource(TimeSource source);

    Instant UtcNow() const;
    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
    // Whole seconds since 1970-01-01 UTC, rounded down.
    int64_t UnixSeconds() const { return ToUnixSeconds(UtcNow()); }

    LocalTime ToLocal(Instant instant) const;
    // A local time that happens twice (clocks going back) gives the first instant; one that never happens (clocks
    // going forward) gives the instant of the change.
    Instant ToUtc(LocalTime local) const;
    std::chrono::seconds OffsetAt(Instant instant) const;

    static int64_t ToUnixSeconds(Instant instant);
    static Instant FromUnixSeconds(int64_t seconds);

    // Local time with its offset, whole seconds: "2026-12-30T05:39:12+01:00". Where the zone's offset has seconds
    // (local mean time, before about 1900) the text is in UTC: "1890-06-01T12:00:00+00:00".
    std::string FormatIso(Instant instant) const;
    // ISO 8601 with "Z" or an offset (+01:00, +0100, +01), a 'T' or a blank between date and time, optional seconds
    // and fraction; without an offset (and for a date alone) the text is local time. Also the older forms
    // "MM/dd/yyyy HH:mm:ss" (local time). Nothing for anything else, out-of-range fields included.
    std::optional<Instant> ParseIso(std::string_view text) const;

private:
    double SourceSeconds() const;

    std::string _zoneName;
    const date::time_zone* _zone = nullptr;
    TimeSource _source;
    Instant _anchor;
    double _anchorSeconds = 0;
};

}  // namespace platform

/*
 * Checks a clock that turns instants into zoned ISO text and back, and that counts time from a
 * start instant with a replaceable time source. Most tests set a zone on the fixture's own clock,
 * then compare its answers with instants built from plain UTC fields, so a mistake in the clock
 * cannot hide in the expected value. Tables of cases cover daylight-saving changes, old offsets
 * with seconds and malformed text. The last tests touch state shared by the whole process, the TZ
 * variable and the current-clock pointer, and depend on it being unset when they begin or on
 * clearing it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/device/DeviceClock.h"

using namespace platform;
using namespace std::chrono_literals;
using Instant = DeviceClock::Instant;

namespace {

// An instant written as UTC fields, independent of the code under test.
Instant Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int micros = 0) {
    // The date becomes a count of days in UTC, and the rest is added as durations, so no time zone
    // is involved and fields are not range-checked.
    return Instant{date::sys_days{date::year{y} / mo / d}} + std::chrono::hours{h} + std::chrono::minutes{mi} +
           std::chrono::seconds{s} + std::chrono::microseconds{micros};
}

class DeviceClockTest : public ::testing::Test {
protected:
    DeviceClock _clock;
};

}  // namespace

TEST_F(DeviceClockTest, IsoTextsCarryTheZoneOffsetAcrossDaylightSavingChanges) {
    // Paris changes at 01:00 UTC on both dates. In March 00:59:59 UTC reads 01:59:59+01:00, and
    // one second later the text jumps to 03:00:00+02:00; in October it falls back from
    // 02:59:59+02:00 to 02:00:00+01:00.
    struct Case {
        const char* zone;
        Instant instant;
        const char* text;
    };
    const Case cases[] = {
        {"Europe/Paris", Utc(2026, 3, 29, 0, 59, 59), "2026-03-29T01:59:59+01:00"},
        {"Europe/Paris", Utc(2026, 3, 29, 1, 0, 0), "2026-03-29T03:00:00+02:00"},
        {"Europe/Paris", Utc(2026, 10, 25, 0, 59, 59), "2026-10-25T02:59:59+02:00"},
        {"Europe/Paris", Utc(2026, 10, 25, 1, 0, 0), "2026-10-25T02:00:00+01:00"},
        {"Europe/Paris", Utc(2026, 12, 30, 4, 39, 12, 999999), "2026-12-30T05:39:12+01:00"},
        {"Asia/Shanghai", Utc(2026, 12, 29, 21, 39, 12), "2026-12-30T05:39:12+08:00"},
        {"Asia/Shanghai", Utc(2026, 7, 1, 0, 0, 0), "2026-07-01T08:00:00+08:00"},
        {"America/New_York", Utc(2026, 1, 15, 12, 0, 0), "2026-01-15T07:00:00-05:00"},
        {"Asia/Kolkata", Utc(2026, 1, 1, 0, 0, 0), "2026-01-01T05:30:00+05:30"},
        {"UTC", Utc(1969, 12, 31, 23, 59, 59), "1969-12-31T23:59:59+00:00"},
        // Local mean time, +00:09:21 and -00:44:30: an offset in whole minutes would move the date.
        {"Europe/Paris", Utc(1890, 6, 1, 12, 0, 0), "1890-06-01T12:00:00+00:00"},
        {"Africa/Monrovia", Utc(1960, 6, 1, 12, 0, 0), "1960-06-01T12:00:00+00:00"},
    };
    for (const auto& c : cases) {
        _clock.SetTimeZone(c.zone);
        // Fractions are cut, not rounded: 999999 microseconds after 04:39:12 UTC still prints
        // second 12. Where the offset has seconds, as in Paris in 1890, the text is written in UTC
        // with +00:00.
        EXPECT_EQ(_clock.FormatIso(c.instant), c.text) << c.zone;
    }
}

TEST_F(DeviceClockTest, ParsesIsoAndOlderFormsOrNothing) {
    _clock.SetTimeZone("Europe/Paris");
    struct Case {
        const char* text;
        std::optional<Instant> expected;
    };
    // A given offset is subtracted from the written time: 05:39:12.25 at -0330 is 09:09:12.25 UTC.
    // Digits past the sixth decimal are dropped, so .1234567 gives 123456 microseconds.
    const Case cases[] = {
        {"2026-12-30T05:39:12+01:00", Utc(2026, 12, 30, 4, 39, 12)},
        {"2026-12-30T05:39:12Z", Utc(2026, 12, 30, 5, 39, 12)},
        {"2026-12-30T05:39:12.25-0330", Utc(2026, 12, 30, 9, 9, 12, 250000)},
        {"2026-12-30T05:39:12.1234567+00:00", Utc(2026, 12, 30, 5, 39, 12, 123456)},
        {"2026-12-30T05:39:12+08", Utc(2026, 12, 29, 21, 39, 12)},
        {"2026-12-30T05:39", Utc(2026, 12, 30, 4, 39, 0)},
        {" 2026-12-30T05:39:12Z\n", Utc(2026, 12, 30, 5, 39, 12)},
        // Without an offset the text is the device's local time.
        {"2026-12-30 05:39:12", Utc(2026, 12, 30, 4, 39, 12)},
        {"2026-07-01 12:00:00", Utc(2026, 7, 1, 10, 0, 0)},
        {"2026-12-30", Utc(2026, 12, 29, 23, 0, 0)},
        {"2026-10-25 02:30:00", Utc(2026, 10, 25, 0, 30, 0)},  // happens twice: the first one
        {"2026-03-29 02:30:00", Utc(2026, 3, 29, 1, 0, 0)},    // never happens: the change itself
        {"12/30/2026 05:39:12", Utc(2026, 12, 30, 4, 39, 12)},
        {"7/1/2026 9:05:00", Utc(2026, 7, 1, 7, 5, 0)},
        {"2024-02-29T00:00:00Z", Utc(2024, 2, 29, 0, 0, 0)},
        {"", std::nullopt},
        {"garbage", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-02-29 00:00:00", std::nullopt},
        {"2026-04-31", std::nullopt},
        {"2026-12-30T24:00:00Z", std::nullopt},
        {"2026-12-30T05:60:00Z", std::nullopt},
        {"2026-12-30T05:39:60Z", std::nullopt},
        {"2026-12-30T05:39:12+25:00", std::nullopt},
        {"2026-12-30T05:39:12+01:", std::nullopt},
        {"2026-12-30T05:39:12.", std::nullopt},
        {"2026-12-30T05:39:12Zjunk", std::nullopt},
        {"2026-1-5", std::nullopt},
        {"26-12-30", std::nullopt},
        {"13/01/2026 00:00:00", std::nullopt},
        {"12/30/2026", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = _clock.ParseIso(c.text);
        // An assertion rather than an expectation, because the comparison below dereferences both
        // optionals; it stops the test at the first case where only one side has a value.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected) << '"' << c.text << '"';
        }
    }
}

TEST_F(DeviceClockTest, FormattedTextsReadBackAsTheSameInstant) {
    for (const char* zone : {"Europe/Paris", "Asia/Shanghai", "Europe/Amsterdam", "America/New_York"}) {
        _clock.SetTimeZone(zone);
        // Daylight-saving changes, and the change from local mean time (offsets with seconds) to standard time.
        for (Instant start : {Utc(2026, 3, 28, 20, 0, 0), Utc(2026, 10, 24, 20, 0, 0), Utc(1883, 11, 18, 0, 0, 0),
                              Utc(1891, 3, 15, 12, 0, 0), Utc(1937, 6, 30, 12, 0, 0)}) {
            // 12 hours in steps of 1023 seconds give 43 instants for each start and zone. The odd
            // 3 seconds vary the seconds field, and start and step are whole seconds, so the cut
            // in FormatIso loses nothing.
            for (Instant t = start; t < start + 12h; t += 17min + 3s) {
                const std::string text = _clock.FormatIso(t);
                // In the repeated autumn hour two instants share one local reading; only the
                // offset in the text tells them apart.
                EXPECT_EQ(_clock.ParseIso(text), t) << zone << " " << text;
            }
        }
    }
}

TEST_F(DeviceClockTest, LocalAndUniversalTimesConvertBothWays) {
    _clock.SetTimeZone("Europe/Paris");
    const Instant summer = Utc(2026, 7, 1, 10, 0, 0);
    EXPECT_EQ(_clock.OffsetAt(summer), 2h);
    EXPECT_EQ(_clock.OffsetAt(Utc(2026, 1, 1, 10, 0, 0)), 1h);
    const DeviceClock::LocalTime local = _clock.ToLocal(summer);
    // Local and UTC times are compared through their raw counts since the epoch, which here differ
    // by exactly the offset: 10:00 UTC against 12:00 local.
    EXPECT_EQ(local.time_since_epoch(), summer.time_since_epoch() + 2h);
    EXPECT_EQ(_clock.ToUtc(local), summer);

    EXPECT_EQ(DeviceClock::ToUnixSeconds(Utc(2026, 12, 30, 4, 39, 12)), 1798605552);
    EXPECT_EQ(DeviceClock::FromUnixSeconds(1798605552), Utc(2026, 12, 30, 4, 39, 12));
    // Before 1970 whole seconds round down, not toward zero.
    EXPECT_EQ(DeviceClock::ToUnixSeconds(Instant{-500ms}), -1);
}

TEST_F(DeviceClockTest, RunsFromItsStartWithTheSuppliedTimeSource) {
    double seconds = 40;  // any origin: only the advance counts
    _clock.SetTimeZone("Asia/Shanghai");
    // Captured by reference, so changing the variable below moves the clock without any waiting.
    _clock.SetTimeSource([&] { return seconds; });
    // Ties the source's present value, 40, to this instant. Later readings add the advance since
    // then: at 41.5 the clock stands 1.5 seconds after the start.
    _clock.SetStart(Utc(2026, 12, 30, 4, 39, 12));
    EXPECT_EQ(_clock.UtcNow(), Utc(2026, 12, 30, 4, 39, 12));
    EXPECT_EQ(_clock.UnixSeconds(), 1798605552);

    seconds += 1.5;
    EXPECT_EQ(_clock.UtcNow(), Utc(2026, 12, 30, 4, 39, 13, 500000));
    EXPECT_EQ(_clock.FormatIso(_clock.UtcNow()), "2026-12-30T12:39:13+08:00");
    EXPECT_EQ(_clock.LocalNow().time_since_epoch(), _clock.UtcNow().time_since_epoch() + 8h);

    // Switching sources keeps the reading where it was.
    double other = 1000;
    // The new source begins at 1000, yet the reading stays at 04:39:13.5; only the 60 added
    // afterwards counts, giving 04:40:13.5.
    _clock.SetTimeSource([&] { return other; });
    EXPECT_EQ(_clock.UtcNow(), Utc(2026, 12, 30, 4, 39, 13, 500000));
    other += 60;
    seconds += 1000;  // the old source no longer counts
    EXPECT_EQ(_clock.UtcNow(), Utc(2026, 12, 30, 4, 40, 13, 500000));
}

TEST_F(DeviceClockTest, TheDefaultClockFollowsTheSystem) {
    const auto system = std::chrono::system_clock::now();
    const auto difference = _clock.UtcNow().time_since_epoch() - system.time_since_epoch();
    // The slack of 5 seconds allows for a slow machine between the two readings.
    EXPECT_LT(std::chrono::abs(difference), 5s);
    const Instant before = _clock.UtcNow();
    // Equal is accepted, since two readings may fall on the same tick.
    EXPECT_GE(_clock.UtcNow(), before);
}

TEST_F(DeviceClockTest, ZonesAreIanaNames) {
    _clock.SetTimeZone("Asia/Shanghai");
    EXPECT_THROW(_clock.SetTimeZone("Mars/Olympus_Mons"), std::invalid_argument);
    // A refused name leaves the earlier zone in force.
    EXPECT_EQ(_clock.TimeZoneName(), "Asia/Shanghai");

    ::setenv("TZ", "Europe/Paris", 1);
    // The variable is read at each call, as the changed value below must change the answer.
    EXPECT_EQ(DeviceClock::SystemTimeZoneName(), "Europe/Paris");
    ::setenv("TZ", "Not/A_Zone", 1);
    // Which name replaces an unknown one depends on the machine, so the test only requires that
    // the bad one is not handed back.
    EXPECT_NE(DeviceClock::SystemTimeZoneName(), "Not/A_Zone");
    ::unsetenv("TZ");
    // Whatever name the system reports must be one that SetTimeZone accepts.
    EXPECT_NO_THROW(DeviceClock().SetTimeZone(DeviceClock::SystemTimeZoneName()));
}

TEST_F(DeviceClockTest, CurrentIsTheClockSetForGameCode) {
    // Holds only while no clock is current, so a test that sets one has to leave none behind.
    EXPECT_THROW(DeviceClock::Current(), std::logic_error);
    {
        DeviceClock clock;
        DeviceClock::SetCurrent(&clock);
        EXPECT_EQ(&DeviceClock::Current(), &clock);
    }
    // Nobody reset the pointer: the end of the clock's life cleared it, so Current cannot return a
    // destroyed object.
    EXPECT_FALSE(DeviceClock::HasCurrent());
}

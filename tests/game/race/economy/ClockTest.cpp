/*
 * Checks how the game clock finds its time and counts days from it. Clock::Init asks a web page
 * for its Date header and falls back to the device clock when the request fails, the header can't
 * be read or the answer takes too long. From then on the stamp is fixed and live time is that
 * stamp plus the real time since startup. The fixture scripts the page's answers and drives frames
 * in virtual time, and a derived fixture repeats the exchange over real HTTP. Restarting the run
 * resets the clock but keeps the stored first start, on which the day index rests.
 */
#include "game/race/economy/Clock.h"

#include <date/date.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/data/DataCache.h"
#include "game/race/economy/ClockSettings.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/ScriptedHttpClient.h"
#include "tests/game/race/GameRunFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using gametest::Instant;
using gametest::kStart;
using Orvane::Services::DevTools::Cache::DataCache;
using platform::ScriptedHttpClient;

constexpr const char* kPage = "https://time.test/";
constexpr double kDay = 86400;

// The stamp of a UTC instant in a zone: its local wall-clock seconds since 1970-01-01 00:00.
double LocalStamp(Instant instant, std::chrono::hours offset) {
    // For example, 10:00 UTC on 1 July 2026 is 1782900000; with an offset of 8 hours the stamp is
    // 1782928800, which reads as 18:00 when taken as plain seconds since 1970.
    return static_cast<double>(std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count() +
                               std::chrono::seconds(offset).count());
}

// The result carries no zone; it is comparable with the clock's dates because those are local
// wall-clock times as well.
Clock::DateTime Local(date::year_month_day day, std::chrono::seconds time) {
    return Clock::DateTime{date::local_days{day}} + time;
}

class ClockTest : public gametest::GameRunFixture {
protected:
    // The scripted answers are registered for this same address, so a clock asking elsewhere would
    // find none of them.
    ClockTest() { ClockSettings::Current().TrustedTimeUrl = kPage; }

    // Frames until the stamp is settled (at most 3 s of virtual time).
    void Settle() {
        // 180 frames are twice the clock's time-out of 1.5 s, so even a page that stays silent
        // ends in a settled stamp. A failing ASSERT leaves only this helper; the calling test goes
        // on.
        for (int i = 0; i < 180 && !Clock::isInit(); ++i) Frames(1);
        ASSERT_TRUE(Clock::isInit());
    }
    void AnswerWithDate(const std::string& date, int afterPolls = 0) {
        http->Script(kPage, ScriptedHttpClient::Answer::Ok("<html></html>", {{"Date", date}}).AfterPolls(afterPolls));
    }
    // Stamps hold whole seconds, so this still equals a stamp taken a few frames earlier, as long
    // as no second has ended in between.
    double DeviceStamp() { return Clock::StampOf(deviceClock().UtcNow()); }
};

TEST_F(ClockTest, TheDateHeaderOfThePageIsTheStampInLocalWallClockTime) {
    RestartAt(kStart, "Asia/Shanghai");
    AnswerWithDate("Wed, 01 Jul 2026 10:00:00 GMT");
    Clock::Init();
    EXPECT_FALSE(Clock::isInit()) << "the answer comes later";
    EXPECT_EQ(Clock::GetTimeStamp(), -1);
    Settle();
    EXPECT_FALSE(Clock::timeOutReached());
    // 10:00 GMT from the header becomes 18:00 in Shanghai. The device clock stands at 12:00 UTC,
    // so a stamp taken from it by mistake would be two hours off.
    EXPECT_EQ(Clock::GetTimeStamp(), LocalStamp(kStart - 2h, 8h));
    EXPECT_EQ(Clock::GetDate(Clock::GetTimeStamp()), Local(date::year{2026} / 7 / 1, 18h));
    EXPECT_EQ(Clock::GetFirstInstallTimeStamp(), static_cast<int64_t>(Clock::GetTimeStamp()));
    EXPECT_EQ(Clock::GetDayIndex(), 0);
}

TEST_F(ClockTest, WithoutAnyAnswerTheDeviceTimeIsTakenAfterOneAndAHalfSecondsOfRealTime) {
    AnswerWithDate("Wed, 01 Jul 2026 10:00:00 GMT", 200);  // far beyond the time-out
    platform::Time::SetTimeScale(0);                       // a paused game: real time still runs
    Clock::Init();
    // The two waits bracket the limit: 1.45 s is still short of it, 1.55 s is past it. The stamp
    // is then 1 s after the start, not 1.5, because the fraction is cut off.
    Seconds(1.45);
    EXPECT_FALSE(Clock::isInit());
    Seconds(0.1);
    ASSERT_TRUE(Clock::isInit());
    EXPECT_TRUE(Clock::timeOutReached());
    EXPECT_EQ(Clock::GetTimeStamp(), LocalStamp(kStart + 1s, 0h));

    // The late answer changes nothing.
    const double settled = Clock::GetTimeStamp();
    // By now more than 200 frames have run in total, enough for the delayed answer to arrive; the
    // empty in-flight count proves that it did and was not merely still pending.
    Frames(200);
    EXPECT_EQ(http->InFlight(), 0u);
    EXPECT_EQ(Clock::GetTimeStamp(), settled);
    EXPECT_EQ(Clock::GetFirstInstallTimeStamp(), static_cast<int64_t>(settled));
}

TEST_F(ClockTest, AFailedRequestOrAHeaderThatIsNotAnHttpDateGivesTheDeviceTimeAtOnce) {
    struct Case {
        const char* header;  // nullptr: no answer at all (offline)
        bool warned;
    };
    // A missing or empty header falls back silently, while text that is present but unreadable is
    // also logged. 1 July 2026 is a Wednesday and June has 30 days, so two of these texts have the
    // right shape but name impossible dates.
    const Case cases[] = {
        {nullptr, false},
        {"", false},
        {"yesterday", true},
        {"Wed, 01 Jul 2026 10:00:00", true},
        {"Thu, 01 Jul 2026 10:00:00 GMT", true},  // not that day's weekday
        {"Tue, 31 Jun 2026 10:00:00 GMT", true},
        {"2026-07-01T10:00:00Z", true},
    };
    for (const Case& c : cases) {
        RestartAt(kStart);
        if (c.header) AnswerWithDate(c.header);
        platform::LogCapture capture;
        Clock::Init();
        // Five frames are far less than the time-out, so the stamp must come from the failure
        // itself.
        Frames(5);
        const std::string label = c.header ? c.header : "offline";
        ASSERT_TRUE(Clock::isInit()) << label;
        EXPECT_FALSE(Clock::timeOutReached()) << label;
        EXPECT_EQ(Clock::GetTimeStamp(), DeviceStamp()) << label;
        EXPECT_EQ(capture.Contains("is not an HTTP date", platform::LogLevel::Warning), c.warned) << label;
        http->ClearScript();
    }
}

TEST_F(ClockTest, TheDeviceTimeIsLocalWallClockTimeOfTheDevicesZone) {
    RestartAt(kStart, "America/New_York");
    Clock::Init();
    Settle();
    // New York is 4 hours behind UTC in July: 12:00 UTC is 08:00 there, which leaves 16 hours of
    // the day.
    EXPECT_EQ(Clock::GetTimeStamp(), LocalStamp(kStart, -4h));
    EXPECT_EQ(Clock::GetLiveDay(), Local(date::year{2026} / 7 / 1, 0s));
    // The remainder shrinks with live time, so the real time already spent on settling is taken
    // off the 16 hours.
    EXPECT_NEAR(Clock::GetRemainingDaySeconds(), 16 * 3600 - platform::Time::RealtimeSinceStartup(), 1e-3);
    EXPECT_EQ(Clock::GetRemainingDayTime(),
              std::chrono::round<Clock::TimeSpan>(std::chrono::duration<double>(Clock::GetRemainingDaySeconds())));
}

TEST_F(ClockTest, TheHeaderSeamStandsInForTheNetwork) {
    // The override is read as if the page had sent it, with no request made. It goes through the
    // same parsing, so an unreadable one leads to the device time.
    ClockSettings::Current().DateHeaderOverride = "Wed, 01 Jul 2026 10:00:00 GMT";
    Clock::Init();
    Settle();
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_EQ(Clock::GetTimeStamp(), LocalStamp(kStart - 2h, 0h));

    ClockSettings::Current().DateHeaderOverride = "not a date";
    RestartAt(kStart);
    Clock::Init();
    Settle();
    EXPECT_EQ(Clock::GetTimeStamp(), DeviceStamp());
}

TEST_F(ClockTest, OnlyTheFirstInitOfARunFetchesAndANewRunStartsAfresh) {
    // The answer needs three polls, so the second Init falls while the request is still in flight.
    // The third falls after the stamp is settled; neither may send another request.
    AnswerWithDate("Wed, 01 Jul 2026 10:00:00 GMT", 3);
    Clock::Init();
    Frames(1);
    Clock::Init();  // while the first is under way
    Settle();
    Clock::Init();
    Frames(5);
    EXPECT_EQ(http->Requests().size(), 1u);

    RestartAt(kStart + 60s);
    EXPECT_FALSE(Clock::isInit());
    EXPECT_EQ(Clock::GetTimeStamp(), -1);
    Clock::Init();
    Settle();
    // The client's request list carries on across the restart, so the count is the sum of both
    // runs.
    EXPECT_EQ(http->Requests().size(), 2u) << "one more for the new run";
}

TEST_F(ClockTest, LiveTimeRunsOnRealTimeAlsoWhilePaused) {
    Clock::Init();
    Settle();
    const double before = Clock::GetLiveTimestamp();
    platform::Time::SetTimeScale(0);
    Seconds(10);
    // The tolerance is a little more than one frame of 1/60 s, since time moves in whole frames.
    EXPECT_NEAR(Clock::GetLiveTimestamp() - before, 10, 0.02);
    EXPECT_EQ(Clock::GetLiveTimestamp(), Clock::GetTimeStamp() + platform::Time::RealtimeSinceStartup());
}

TEST_F(ClockTest, TheDayIndexCountsLocalMidnightsSinceTheFirstStart) {
    // The two starts are only 40 minutes apart, 23:30 and 00:10, yet the index rises to 1: it
    // counts changes of the calendar date, not spans of 24 hours.
    RestartAt(Instant{date::sys_days{date::year{2026} / 7 / 1}} + 23h + 30min, "UTC");
    Clock::Init();
    Settle();
    EXPECT_EQ(Clock::GetDayIndex(), 0);
    EXPECT_EQ(Clock::GetFirstInstallDate(), Local(date::year{2026} / 7 / 1, 23h + 30min));

    RestartAt(Instant{date::sys_days{date::year{2026} / 7 / 2}} + 10min, "UTC");
    Clock::Init();
    Settle();
    EXPECT_EQ(Clock::GetDayIndex(), 1);
}

TEST_F(ClockTest, MovingTheDeviceClockADayAheadMovesTheDayOnlyWithoutNetwork) {
    AnswerWithDate("Wed, 01 Jul 2026 12:00:00 GMT");
    Clock::Init();
    Settle();
    EXPECT_EQ(Clock::GetDayIndex(), 0);

    // The device claims 2 July while the page still says 1 July, five minutes after the first
    // start. With the same device time but no page, the index moves.
    RestartAt(kStart + 24h);
    AnswerWithDate("Wed, 01 Jul 2026 12:05:00 GMT");
    Clock::Init();
    Settle();
    EXPECT_EQ(Clock::GetDayIndex(), 0) << "the page's date holds";

    RestartAt(kStart + 24h);
    http->ClearScript();  // offline
    Clock::Init();
    Settle();
    EXPECT_EQ(Clock::GetDayIndex(), 1);
}

TEST_F(ClockTest, SkippingADayKeepsTheIndexMovesTheDayBackAndCountsAtTheNextStart) {
    Clock::Init();
    Settle();
    const auto day = Clock::GetLiveDay();
    const int64_t first = Clock::GetFirstInstallTimeStamp();
    // A skip moves both the live day and the stored first start back by one day, so their
    // difference stays 0 in this run. Only the first start is kept for later: the next run reads 1
    // July from the device again, finds 30 June as the first day and gets index 1.
    Clock::SkipDay();
    EXPECT_EQ(Clock::GetDayIndex(), 0);
    EXPECT_EQ(Clock::GetLiveDay(), day - date::days{1});
    EXPECT_EQ(Clock::GetFirstInstallTimeStamp(), first - 86400);
    EXPECT_EQ(DataCache::GetValue(Clock::FIRST_LOGIN_TIMESTAMP_KEY)->ToString(), std::to_string(first - 86400));

    RestartAt(kStart + 2h);
    Clock::Init();
    Settle();
    EXPECT_EQ(Clock::GetDayIndex(), 1);
    EXPECT_EQ(Clock::GetFirstInstallTimeStamp(), first - 86400) << "written by the first start and by skips only";
}

TEST_F(ClockTest, TheDiagnosticLinesNameEveryValue) {
    Clock::Init();
    Settle();
    platform::LogCapture capture;
    Clock::DebugPrint();
    // The seconds are left open because some frames have passed since noon; for the same reason
    // the remaining time is already just under 12 hours and begins with 11:59.
    for (const char* label :
         {"[Clock] isInit:\t", "[Clock] online ts:\t", "[Clock] device ts:\t", "[Clock] first ts:\t",
          "[Clock] date:\t2026-07-01 12:00:", "[Clock] day:\t2026-07-01 00:00:00",
          "[Clock] ts diff since first install:\t", "[Clock] first date:\t", "[Clock] first day:\t",
          "[Clock] day index:\t0", "[Clock] remaining:\t11:59:", "[Clock] remaining sec:\t"}) {
        EXPECT_TRUE(capture.Contains(label)) << label;
    }
}

TEST(ClockHttpDate, OnlyTheFixedFormWithAFittingWeekdayIsRead) {
    struct Case {
        const char* text;
        bool read;
    };
    // Surrounding blanks and line ends are dropped and second 60, a leap second, is accepted. A
    // one-digit day, another date layout, hour 24, a zone other than GMT or a day missing from the
    // calendar, such as 29 February 2026, is refused.
    const Case cases[] = {
        {"Wed, 01 Jul 2026 10:00:00 GMT", true},  {"  Wed, 01 Jul 2026 10:00:00 GMT\r\n", true},
        {"Sun, 06 Nov 1994 08:49:37 GMT", true},  {"Wed, 31 Dec 2025 23:59:60 GMT", true},
        {"Wed, 1 Jul 2026 10:00:00 GMT", false},  {"Wednesday, 01-Jul-26 10:00:00 GMT", false},
        {"Wed Jul  1 10:00:00 2026", false},      {"Wed, 01 Jul 2026 24:00:00 GMT", false},
        {"Wed, 01 Jly 2026 10:00:00 GMT", false}, {"Wed, 01 Jul 2026 10:00:00 UTC", false},
        {"Wed, 29 Feb 2026 10:00:00 GMT", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Clock::ParseHttpDate(c.text).has_value(), c.read) << c.text;
    // ParseHttpDate yields an optional; an empty one would not equal the instant, so this also
    // proves that a value was read.
    EXPECT_EQ(Clock::ParseHttpDate("Wed, 01 Jul 2026 10:00:00 GMT"), kStart - 2h);
}

// The page's reply over a real HTTP exchange with a loopback server.
class ClockLoopbackTest : public ClockTest {
protected:
    ClockLoopbackTest() {
        // The server member already exists when this body runs, so its address can be asked for
        // here.
        Restart([](platform::RuntimeSettings& settings) {
            settings.http = std::make_shared<platform::CurlHttpClient>();
            settings.timeZone = "Asia/Shanghai";
        });
        ClockSettings::Current().TrustedTimeUrl = server.Url("/");
    }
    // The client goes before the server, so no transfer outlives it.
    ~ClockLoopbackTest() override { runtime.reset(); }

    // Frames until settled; while the exchange is on the wire no frame runs, so the virtual clock waits for the
    // loopback server as a phone's frames would wait only milliseconds for a quick answer.
    void SettleOverTheWire() {
        // The cast throws if the runtime has another client. The deadline is in real time, unlike
        // the frames, so a server that never answers ends the loop instead of hanging the test.
        auto& curl = dynamic_cast<platform::CurlHttpClient&>(runtime->Http());
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!Clock::isInit() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            while (curl.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
                // Polling here hands over the reply without advancing virtual time; running frames
                // instead could use up the clock's 1.5 s before the reply is in.
                curl.Wait(2ms);
                curl.Poll();
            }
        }
        ASSERT_TRUE(Clock::isInit());
    }

    platform::testing::LoopbackServer server;
};

TEST_F(ClockLoopbackTest, TheHeaderIsTakenWhateverCaseItsNameIsWrittenInAndAMalformedOneCountsAsMissing) {
    struct Case {
        const char* name;
        const char* value;
        bool fromThePage;
    };
    const Case cases[] = {
        {"Date", "Wed, 01 Jul 2026 10:00:00 GMT", true},
        {"date", "Wed, 01 Jul 2026 10:00:00 GMT", true},
        {"Date", "Wed, 01 Jul 2026 10:00", false},
        {"X-Date", "Wed, 01 Jul 2026 10:00:00 GMT", false},
    };
    for (const Case& c : cases) {
        // The handler keeps its own copy of the case, since it is called later, when the request
        // comes in, and stays registered until the next case replaces it.
        server.On("GET", "/", [c](const platform::testing::ReceivedRequest&) {
            platform::testing::LoopbackReply reply;
            reply.body = "<html></html>";
            reply.headers = {{c.name, c.value}};
            return reply;
        });
        // The restart keeps the HTTP client and the time zone chosen in the constructor, which the
        // expected stamp with its 8 hours relies on. The address is set again for the new run.
        Restart();
        ClockSettings::Current().TrustedTimeUrl = server.Url("/");
        Clock::Init();
        SettleOverTheWire();
        const std::string label = std::string(c.name) + ": " + c.value;
        EXPECT_FALSE(Clock::timeOutReached()) << label;
        EXPECT_EQ(Clock::GetTimeStamp(), c.fromThePage ? LocalStamp(kStart - 2h, 8h) : DeviceStamp()) << label;
    }
    // One request for each case: an unusable header does not make the clock ask again.
    EXPECT_EQ(server.RequestCount(), 4u);
}

}  // namespace

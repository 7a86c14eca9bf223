/*
 * Checks the timer object that runs delayed calls and count-downs. Delayed calls live in memory
 * and follow game time, so they stop while the game is paused. A count-down also has its end
 * stored as a date under a key, which lets it go on after a restart or a loss of focus; StartIn
 * stores that end first and then starts the count-down from it. The tests drive frames in virtual
 * time, move the device clock and look at the list of running count-downs, the store and the
 * callbacks.
 */
#include "game/race/economy/TimerManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/race/GameRunFixture.h"

namespace {

using namespace std::chrono_literals;
using gametest::kStart;
using platform::LogCapture;
using platform::LogLevel;

class TimerManagerTest : public gametest::GameRunFixture {
protected:
    TimerManager& timer() { return TimerManager::Instance(); }
    gametest::Instant Now() { return deviceClock().UtcNow(); }
    // An end time that many seconds from now, stored under the key, and its count-down started.
    void StartIn(const std::string& key, std::chrono::seconds fromNow, std::function<void()> done = {},
                 TimerManager::TimeText shown = {}) {
        // The end must be stored first, because StartCountDown takes the remaining time from the
        // key and registers nothing if no time is left.
        TimerManager::SaveDateTime(key, Now() + fromNow);
        timer().StartCountDown(key, std::move(done), std::move(shown));
    }
    // Time passes on the device clock while no frame runs (the app closed or in the background).
    void DeviceClockJumps(std::chrono::seconds by) { deviceClock().SetStart(Now() + by); }
};

TEST_F(TimerManagerTest, TheTimerIsOnePersistentObjectMadeAgainOnceDestroyed) {
    TimerManager& first = timer();
    EXPECT_EQ(&timer(), &first);
    EXPECT_EQ(first.Object().Name(), "(Singleton)UITimerManager");
    EXPECT_TRUE(first.Object().OwningScene().IsPersistent());
    // The reference is dead after this line, so the check below goes by the name of the new object
    // and leaves the old one alone.
    first.Object().DestroyImmediate();
    EXPECT_EQ(timer().Object().Name(), "(Singleton)UITimerManager");
}

TEST_F(TimerManagerTest, ADelayedCallRunsOnceAfterItsGameTimeAndNeverWhilePaused) {
    double ranAt = -1;
    int runs = 0;
    timer().AddDelayInvoke(0.3f, [&] {
        ranAt = platform::Time::ScaledTime();
        ++runs;
    });
    Seconds(1);
    EXPECT_EQ(runs, 1);
    // The small margin covers 0.3f not being exactly 0.3 and the rounding of summed frame times.
    EXPECT_GE(ranAt, 0.3 - 1e-4);
    EXPECT_LT(ranAt, 0.3 + 1.0 / 60 + 1e-4) << "the first frame in which 0.3 s have passed";

    platform::Time::SetTimeScale(0);
    bool paused = false;
    timer().AddDelayInvoke(0.3f, [&] { paused = true; });
    Seconds(10);
    EXPECT_FALSE(paused);
    platform::Time::SetTimeScale(1);
    // 18 frames make 0.3 s only on paper and rounding may leave them just short; the 19th, at
    // about 0.317 s, is surely past it. The 10 paused seconds count for nothing.
    Frames(19);
    EXPECT_TRUE(paused);
}

TEST_F(TimerManagerTest, CallsDueTogetherRunNewestFirstAndWhatTheyAddWaitsForTheNextFrame) {
    std::vector<std::string> order;
    timer().AddDelayInvoke(0.1f, [&] { order.push_back("older"); });
    timer().AddDelayInvoke(0.1f, [&] {
        order.push_back("newer");
        // Even with no delay at all, a call added during the pass isn't run by that pass, so a
        // call that keeps adding itself can't lock up a frame.
        timer().AddDelayInvoke(0, [&] { order.push_back("added"); });
    });
    auto cleared = timer().AddDelayInvoke(0.1f, [&] { order.push_back("cleared"); });
    // Clearing the returned handle before it is due cancels the call, so its entry never appears
    // in the order.
    cleared->ClearHandle();
    while (order.empty()) Frames(1);
    // The loop stops at the first frame in which something ran, so both entries must come from
    // that one frame.
    EXPECT_EQ(order, (std::vector<std::string>{"newer", "older"}));
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"newer", "older", "added"}));
}

TEST_F(TimerManagerTest, AThrowingCallIsLoggedAndDoneWith) {
    LogCapture capture;
    int runs = 0;
    timer().AddDelayInvoke(0, [&] {
        ++runs;
        throw std::runtime_error("broken handle");
    });
    Frames(5);
    // Four more frames without a second run show that the failed call was dropped and not kept for
    // another try.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(capture.Contains("(Singleton)UITimerManager: broken handle", LogLevel::Error));
}

TEST_F(TimerManagerTest, StartRoutinesRunsOnceAfterItsGameTime) {
    int runs = 0;
    timer().StartRoutines(0.5f, [&] { ++runs; });
    Seconds(0.45);
    EXPECT_EQ(runs, 0);
    Seconds(0.1);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerManagerTest, TheEndTimeIsStoredAsIso8601WithItsOffset) {
    RestartAt(kStart, "Europe/Paris");
    TimerManager::SaveDateTime("TrialItem_cape", kStart + 300s);
    // The start is 12:00 UTC, 14:00 in Paris in July, and 300 s later it is 14:05 with an offset
    // of two hours.
    EXPECT_EQ(store().GetString("TrialItem_cape"), "2026-07-01T14:05:00+02:00");
    EXPECT_NEAR(TimerManager::GetRemainTime("TrialItem_cape"), 300, 1e-6);
}

TEST_F(TimerManagerTest, ACountDownShowsItsTimeEachFrameAndEndsOnceDeletingItsKey) {
    std::vector<std::string> shown;
    int ends = 0;
    StartIn(
        "NewSkillTimeKey", 2s, [&] { ++ends; }, [&](const std::string& text) { shown.push_back(text); });
    ASSERT_EQ(timer().ListCountDownTimes.size(), 1u);
    EXPECT_TRUE(TimerManager::IsTrying("NewSkillTimeKey"));
    Frames(1);
    // After one frame about 1.98 s are left, and the text cuts the fraction off instead of
    // rounding up to 2.
    EXPECT_EQ(shown.back(), "00:01");
    // In total 1.52 s have passed after this wait and 2.12 s after the next, one on each side of
    // the end.
    Seconds(1.5);
    EXPECT_EQ(ends, 0);
    Seconds(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(TimerManager::HasKey("NewSkillTimeKey"));
    EXPECT_TRUE(timer().ListCountDownTimes.empty());
    Seconds(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerManagerTest, AnEndAlreadyPastRegistersNothingAndLeavesItsKey) {
    TimerManager::SaveDateTime("NewSkillTimeKey", Now() - 1s);
    timer().StartCountDown("NewSkillTimeKey", [] {}, {});
    // The past end is refused without being cleaned up, and the callback isn't called either. The
    // key has to be looked at before InitSaveTime, which removes it.
    EXPECT_TRUE(timer().ListCountDownTimes.empty());
    EXPECT_TRUE(TimerManager::HasKey("NewSkillTimeKey"));
    EXPECT_FALSE(TimerManager::IsTrying("NewSkillTimeKey"));
    EXPECT_EQ(TimerManager::GetRemainTime("NewSkillTimeKey"), 0);
    EXPECT_EQ(TimerManager::InitSaveTime("NewSkillTimeKey"), 0);
    EXPECT_FALSE(TimerManager::HasKey("NewSkillTimeKey")) << "InitSaveTime deletes a key with nothing left";
    EXPECT_EQ(TimerManager::GetRemainTime("missing"), 0);
}

TEST_F(TimerManagerTest, ACountDownSurvivesARestartAndEndsOnTheWallClock) {
    int ends = 0;
    StartIn("NewSkillTimeKey", 300s, [&] { ++ends; });
    Seconds(100);
    // Closed for 150 s: the next run starts 250 s after the first one did.
    RestartAt(kStart + 250s);
    EXPECT_TRUE(TimerManager::IsTrying("NewSkillTimeKey"));
    // 300 s were set and 250 s have gone by on the device clock, which leaves 50; the 100 s played
    // in the first run are part of those 250 and aren't taken off twice.
    EXPECT_NEAR(TimerManager::InitSaveTime("NewSkillTimeKey"), 50, 1e-6);
    timer().StartCountDown("NewSkillTimeKey", [&] { ++ends; }, {});
    ASSERT_EQ(timer().ListCountDownTimes.size(), 1u);
    Seconds(49);
    EXPECT_EQ(ends, 0);
    Seconds(2);
    // One end in total: the count-down of the first run went with that run and doesn't fire beside
    // the resumed one.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(TimerManager::HasKey("NewSkillTimeKey"));

    // Once ended, the next run finds nothing to resume.
    RestartAt(kStart + 400s);
    timer().StartCountDown("NewSkillTimeKey", [&] { ++ends; }, {});
    EXPECT_TRUE(timer().ListCountDownTimes.empty());
}

TEST_F(TimerManagerTest, RegainingFocusSetsEveryCountDownFromItsStoredEnd) {
    std::vector<std::string> ended;
    StartIn("short", 60s, [&] { ended.push_back("short"); });
    StartIn("long", 600s, [&] { ended.push_back("long"); });
    host().SetFocus(false);
    DeviceClockJumps(100s);
    EXPECT_TRUE(ended.empty()) << "losing focus does nothing";
    // No frame runs here, so the ended callback comes from the focus event itself. The short one
    // is 40 s past its end; the long one has 600 - 100 = 500 s left.
    host().SetFocus(true);
    EXPECT_EQ(ended, (std::vector<std::string>{"short"}));
    EXPECT_FALSE(TimerManager::HasKey("short"));
    ASSERT_EQ(timer().ListCountDownTimes.size(), 1u);
    EXPECT_NEAR(timer().ListCountDownTimes[0]->CountDownTime, 500, 1e-6);
    EXPECT_TRUE(TimerManager::HasKey("long"));
}

TEST_F(TimerManagerTest, CallbacksMayAddAndRemoveCountDownsDuringThePass) {
    std::vector<std::string> ended;
    // All three are due in the same frame. This callback removes a later entry and adds a new one
    // while the pass is still going through the list, so the pass must cope with the list changing
    // under it.
    StartIn("first", 1s, [&] {
        ended.push_back("first");
        timer().RemoveCountDownInstance("second");
        StartIn("first", 1s, [&] { ended.push_back("first again"); });
    });
    StartIn("second", 1s, [&] { ended.push_back("second"); });
    StartIn("third", 1s, [&] { ended.push_back("third"); });
    while (ended.empty()) Frames(1);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "third"}))
        << "in the same frame: the removed one does not run and the one after it is not skipped";
    EXPECT_FALSE(TimerManager::HasKey("second"));
    // The new end is stored under the key of the count-down that is just ending. Were that key
    // deleted only after the callback, the fresh end would be lost.
    EXPECT_TRUE(TimerManager::IsTrying("first")) << "the count-down started by the callback keeps its end time";
    Seconds(1.05);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "third", "first again"}));
}

TEST_F(TimerManagerTest, TheSameKeyStartedTwiceRunsTwoCallbacks) {
    int ends = 0;
    StartIn("TrialItem_cape", 1s, [&] { ++ends; });
    // The key is already stored, so a plain start is enough. It adds a second entry with its own
    // callback and doesn't replace the first.
    timer().StartCountDown("TrialItem_cape", [&] { ++ends; }, {});
    Seconds(1.1);
    EXPECT_EQ(ends, 2);
}

TEST_F(TimerManagerTest, RemovingACountDownDeletesItsKeyWithoutItsCallback) {
    bool ended = false;
    StartIn("TrialItem_cape", 5s, [&] { ended = true; });
    timer().RemoveCountDownInstance("TrialItem_cape");
    // Removing a key that has no running count-down is harmless and leaves the others as they are.
    timer().RemoveCountDownInstance("not running");
    EXPECT_FALSE(TimerManager::HasKey("TrialItem_cape"));
    Seconds(6);
    EXPECT_FALSE(ended);
}

TEST_F(TimerManagerTest, WatchingAVideoAddsTimeToEveryCountDownAndItsStoredEnd) {
    int ends = 0;
    StartIn("NewSkillTimeKey", 10s, [&] { ++ends; });
    timer().WatchVideoAddTimes(30s);
    // Both the running value and the stored end move from 10 to 40 s. If only the first did,
    // regaining focus would set the count-down back to the old end.
    EXPECT_NEAR(timer().ListCountDownTimes[0]->CountDownTime, 40, 1e-6);
    EXPECT_NEAR(TimerManager::GetRemainTime("NewSkillTimeKey"), 40, 1e-6);
    Seconds(39);
    EXPECT_EQ(ends, 0);
    Seconds(1.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerManagerTest, TheCurrentCountDownIsShownEachFrameAndKeepsItsLastValueOnceEnded) {
    std::string shown;
    timer().ShowCountDownTimeHandler.AddListener([&](const std::string& text) { shown = text; });
    StartIn("a", 90s);
    StartIn("b", 2s);
    // The call also makes this count-down the current one, whose text goes to the listeners each
    // frame; an unknown key leaves that choice as it is.
    timer().GetRemainTimeString("b");
    timer().GetRemainTimeString("none");  // changes nothing
    Frames(1);
    EXPECT_EQ(shown, "00:01");
    Seconds(3);
    EXPECT_EQ(shown, "00:00") << "its last value, just below 0";
    timer().GetRemainTimeString("a");
    Frames(1);
    // One frame, 3 s and another frame have passed, about 3.03 s: 90 less that is 86.97, cut to 86
    // s or 01:26.
    EXPECT_EQ(shown, "01:26");
}

TEST_F(TimerManagerTest, StoredEndsInOlderFormsAreReadAndUnreadableOnesCountAsPastAndAreRemoved) {
    RestartAt(kStart, "Europe/Paris");  // 14:00 local
    struct Case {
        std::string stored;
        double remaining;  // 0: unreadable
    };
    // The readable forms all name the same instant, 300 s from now. Text without an offset is
    // taken as local time, and the form with slashes puts the month first.
    const Case cases[] = {
        {"2026-07-01T14:05:00+02:00", 300},
        {"2026-07-01T12:05:00Z", 300},
        {"2026-07-01T14:05:00", 300},
        {"07/01/2026 14:05:00", 300},
        {"garbage", 0},
        {"2026-13-45T10:00:00Z", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        store().SetString("NewSkillTimeKey", c.stored);
        timer().StartCountDown("NewSkillTimeKey", [] {}, {});
        // An unreadable end registers nothing and loses its key, unlike a readable end in the
        // past, whose key stays after the same call.
        EXPECT_EQ(timer().ListCountDownTimes.size(), c.remaining > 0 ? 1u : 0u) << c.stored;
        EXPECT_EQ(TimerManager::HasKey("NewSkillTimeKey"), c.remaining > 0) << c.stored;
        if (c.remaining > 0) {
            EXPECT_NEAR(TimerManager::GetRemainTime("NewSkillTimeKey"), c.remaining, 1e-6) << c.stored;
            // Removing the count-down empties the list, so the size checked in the next case
            // counts that case alone.
            timer().RemoveCountDownInstance("NewSkillTimeKey");
        } else {
            EXPECT_TRUE(capture.Contains("cannot be read", LogLevel::Warning)) << c.stored;
        }
    }
    // A value of another type is unreadable too, for every reader.
    store().SetInt("NewSkillTimeKey", 1782907500);
    EXPECT_FALSE(TimerManager::IsTrying("NewSkillTimeKey"));
    EXPECT_FALSE(TimerManager::HasKey("NewSkillTimeKey"));
}

TEST_F(TimerManagerTest, AnUnreadableEndSeenOnFocusRegainEndsItsCountDown) {
    bool ended = false;
    StartIn("NewSkillTimeKey", 60s, [&] { ended = true; });
    // The running count-down doesn't notice the damaged text until focus returns and its time is
    // read from the store again. The end then counts as past, so the callback runs although most
    // of the 60 s were left.
    store().SetString("NewSkillTimeKey", "corrupt");
    host().SetFocus(false);
    host().SetFocus(true);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(timer().ListCountDownTimes.empty());
    EXPECT_FALSE(TimerManager::HasKey("NewSkillTimeKey"));
}

TEST(TimerManagerText, MinutesAndSecondsOfTheTruncatedTime) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Minutes never turn into hours, so 3600 s are 60:00. The fraction is cut towards zero, which
    // turns -0.01 into a plain 00:00, and below that both parts carry the sign: -65 s are -1
    // minute and -5 seconds. The last case has more minutes than a 32-bit integer can hold.
    const Case cases[] = {
        {75.9, "01:15"}, {3600, "60:00"},  {59.99, "00:59"},   {0.5, "00:00"},
        {0, "00:00"},    {-0.01, "00:00"}, {-65.5, "-01:-05"}, {1e12, "16666666666:40"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimerManager::DoubleToDateTime(c.seconds), c.text) << c.seconds;
}

}  // namespace

/*
 * Runs sequences of steps on a host whose frames the tests step by hand, and checks at which frame
 * and in which phase each step ran. Steps are added first, then Run or RunRepeat performs the
 * leading ones inside the call, and the rest follow as frames pass. Notes read as frame, phase and
 * text, so "0:between frames A" ran inside the call itself. At 60 frames a second, a wait of half
 * a second is 30 frames. Stopping, exceptions, a lost executor and passes that wait for nothing
 * are covered as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/MainThreadExecutor.h"
#include "core/log/ZorbelLog.h"
#include "core/sequence/Sequence.h"
#include "core/sequence/StaticWaits.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "tests/core/FrameProbe.h"

using Orvane::Services::DevTools::Sequence;
using Orvane::Services::DevTools::StaticWaits;
using Orvane::Services::UI::Console::ConsoleTagEnablerObject;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;
using Orvane::Tools::Engine::MainThreadExecutor;
using platform::Host;
using platform::LogCapture;
using platform::LogLevel;
using platform::Routine;
using timingtest::FrameProbe;

namespace {

class SequenceTest : public testing::Test {
protected:
    // The sequence's info lines reach the log through the Zorbel tag, so it is switched on here.
    // The switches are static and outlive the test, which is why the destructor takes them away
    // again.
    SequenceTest() {
        auto tags = std::make_shared<ConsoleTagEnablerObject>();
        tags->EnableTag(LogSource::Zorbel, true);
        ZorbelLog::SetConsoleTagEnablerObject(tags);
    }
    ~SequenceTest() override { ZorbelLog::SetConsoleTagEnablerObject(nullptr); }

    std::function<void()> Note(const std::string& what) {
        return [this, what] { probe.Note(what); };
    }

    Host host;
    // Must come after host: members are built in the order of declaration, and the probe is given
    // the host.
    FrameProbe probe{host};
};

// The text is taken by value because a coroutine keeps its parameters in its own frame. A
// reference to the caller's temporary would be dead by the time the second note is written.
Routine WaitsFrames(FrameProbe* probe, int frames, std::string what) {
    probe->Note(what + " begins");
    co_await platform::WaitFrames(frames);
    probe->Note(what + " ends");
}

TEST_F(SequenceTest, TheFirstStepRunsInsideRunAndEachActionEndsItsFrame) {
    auto sequence = Sequence::Create();
    // A runs in frame 0 and its action uses up that frame. The delay then takes one more, which
    // puts B in frame 2.
    sequence->AddAction(Note("A")).AddFrameDelay(1).AddAction(Note("B"));
    sequence->Run();
    EXPECT_TRUE(sequence->IsRunning());
    host.StepFrames(5);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"0:between frames A", "2:frame routines B"}));
    EXPECT_FALSE(sequence->IsRunning());
}

// Awaits a wait object shared by all its users. At half speed, 0.1 s of game time takes 0.2 s, or
// 12 frames.
Routine WaitsGameTenth() {
    co_await StaticWaits::wfs0_1;
}
// The real-time counterpart, untouched by the time scale: 0.15 s is 9 frames.
Routine WaitsRealPointOneFive() {
    co_await StaticWaits::wfs0_15;
}

TEST_F(SequenceTest, EveryStepKindWaitsItsTimeBeforeTheNextStep) {
    // A delay of 0.25 s of game time at half speed lasts 0.5 s, 30 frames, while the same delay in
    // real time lasts 15. Steps that have nothing to wait for let the next one run inside Run,
    // still between frames. An action differs: it ends its frame even when it does nothing.
    struct Case {
        const char* what;
        std::function<void(Sequence&, FrameProbe&)> add;
        const char* next;  // where the step after it runs
    };
    // The time scale is 0.5 in every case: game time runs at half speed, real time does not.
    const Case cases[] = {
        {"game-time delay", [](Sequence& s, FrameProbe&) { s.AddDelay(0.25f); }, "30:frame routines"},
        {"real-time delay", [](Sequence& s, FrameProbe&) { s.AddRealTimeDelay(0.25f); }, "15:frame routines"},
        {"frame delay", [](Sequence& s, FrameProbe&) { s.AddFrameDelay(3); }, "3:frame routines"},
        {"no frame delay", [](Sequence& s, FrameProbe&) { s.AddFrameDelay(0); }, "0:between frames"},
        {"condition", [](Sequence& s, FrameProbe&) { s.WaitUntil([] { return platform::Time::FrameCount() >= 4; }); },
         "4:frame routines"},
        {"condition that holds", [](Sequence& s, FrameProbe&) { s.WaitUntil([] { return true; }); },
         "0:between frames"},
        {"action", [](Sequence& s, FrameProbe&) { s.AddAction([] {}); }, "1:frame routines"},
        {"routine", [](Sequence& s, FrameProbe& p) { s.AddAction(WaitsFrames(&p, 2, "routine")); }, "2:frame routines"},
        {"shared game-time wait", [](Sequence& s, FrameProbe&) { s.AddAction(WaitsGameTenth()); }, "12:frame routines"},
        {"shared real-time wait", [](Sequence& s, FrameProbe&) { s.AddAction(WaitsRealPointOneFive()); },
         "9:frame routines"},
    };
    for (const Case& c : cases) {
        // A host for each case, so that frame numbers start from 0.
        Host local;
        FrameProbe localProbe(local);
        local.SetTimeScale(0.5);
        auto sequence = Sequence::Create();
        c.add(*sequence, localProbe);
        sequence->AddAction([&] { localProbe.Note("next"); });
        sequence->Run();
        // Longer than the slowest case, which needs 30 frames and one more for the closing action.
        local.StepFrames(40);
        ASSERT_FALSE(localProbe.notes.empty()) << c.what;
        // Only the last note counts, since the routine case writes notes of its own before it.
        EXPECT_EQ(localProbe.notes.back(), std::string(c.next) + " next") << c.what;
        EXPECT_FALSE(sequence->IsRunning()) << c.what;
    }
}

TEST_F(SequenceTest, AStepFactoryIsCalledAtEachPassAndWaitsForWhatItReturns) {
    int called = 0;
    // Created with a step, the sequence starts by itself: the factory has been called before any
    // frame. The empty optional means there is nothing to wait for, yet the step still takes its
    // frame.
    auto waitsNothing = Sequence::Create([&] {
        ++called;
        return std::optional<Routine>();
    });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(waitsNothing->IsRunning());
    host.StepFrames(1);
    EXPECT_FALSE(waitsNothing->IsRunning());

    // The host stands at frame 1 here, so the notes below start from 1.
    probe.notes.clear();
    // The factory makes a new routine for each pass, and so both passes do their work. The second
    // starts in frame 3, the same frame in which the first ends, as no wait between passes was
    // asked for.
    Sequence::RunRepeat([this] { return std::optional<Routine>(WaitsFrames(&probe, 2, "made")); }, 2);
    host.StepFrames(6);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"1:between frames made begins", "3:frame routines made ends",
                                                     "3:frame routines made begins", "5:frame routines made ends"}));
}

TEST_F(SequenceTest, RepeatsRunTheirPassesWithWaitsBetweenButNotAfter) {
    struct Case {
        int numberOfRepeat;
        std::vector<std::string> passes;
        int64_t endsAt;  // the first frame after which IsRunning reads false
    };
    const Case cases[] = {
        // A pass: the action, then its frame. 0.5 s between passes.
        {3, {"0:between frames pass", "31:frame routines pass", "62:frame routines pass"}, 63},
        {1, {"0:between frames pass"}, 1},
        {0, {"0:between frames pass"}, 1},
        {-7, {"0:between frames pass"}, 1},
    };
    // For three passes: the action at 0 ends its frame at 1, 30 frames of waiting lead to 31, then
    // 32 and 30 more lead to 62. The run is over at 63, without a third wait. Counts of 0 and -7
    // give a single pass, unlike -1, which repeats without end.
    for (const Case& c : cases) {
        Host local;
        FrameProbe localProbe(local);
        auto sequence = Sequence::RunRepeat([&] { localProbe.Note("pass"); }, c.numberOfRepeat, 0, 0.5f);
        // Zero stands for not ended yet. It also ends the loop at the first frame that sees the
        // run finished, and it fails the comparison if none does.
        int64_t endedAfter = 0;
        for (int64_t frame = 1; frame <= 100 && !endedAfter; ++frame) {
            local.RunFrame();
            if (!sequence->IsRunning()) endedAfter = frame;
        }
        EXPECT_EQ(localProbe.notes, c.passes) << c.numberOfRepeat;
        EXPECT_EQ(endedAfter, c.endsAt) << c.numberOfRepeat;
    }
}

TEST_F(SequenceTest, StopNowEndsTheRunAfterTheStepInProgress) {
    auto sequence = Sequence::Create();
    sequence->AddDelay(2).AddAction(Note("after the delay"));
    sequence->Run();
    host.StepFrames(30);
    sequence->StopNow();
    // The delay of 2 s is 120 frames. After 30 + 89 it has one to go, so the sequence must still
    // read as running.
    host.StepFrames(89);
    EXPECT_TRUE(sequence->IsRunning());  // the delay is not cut short
    host.StepFrames(1);
    EXPECT_FALSE(sequence->IsRunning());
    host.StepFrames(10);
    // The step behind the delay was dropped, not merely postponed.
    EXPECT_TRUE(probe.notes.empty());
}

TEST_F(SequenceTest, StopLetsTheCurrentPassFinish) {
    struct Case {
        const char* what;
        int64_t stopAfterFrame;
        bool now;
        std::vector<std::string> passes;
    };
    const Case cases[] = {
        // The first pass begins at frame 60 (after the 1 s initial delay) and ends at 62; the second begins at 92,
        // after the 0.5 s wait.
        {"Stop during the wait between passes",
         75,
         false,
         {"60:frame routines first", "61:frame routines second", "92:frame routines first",
          "93:frame routines second"}},
        {"Stop during a pass", 60, false, {"60:frame routines first", "61:frame routines second"}},
        {"Stop during the initial delay", 30, false, {"60:frame routines first", "61:frame routines second"}},
        {"StopNow during the initial delay", 30, true, {}},
        {"StopNow during a pass", 60, true, {"60:frame routines first"}},
    };
    // Stop is looked at between passes, StopNow between steps. At frame 75 the wait has begun, and
    // Stop still lets the pass after it run at 92 and 93. At frame 60 only the first action has
    // run: Stop allows the second, StopNow does not.
    for (const Case& c : cases) {
        Host local;
        FrameProbe localProbe(local);
        auto sequence = Sequence::Create();
        sequence->AddAction([&] { localProbe.Note("first"); }).AddAction([&] { localProbe.Note("second"); });
        // Repeats without end, with 1 s before the first pass and 0.5 s between passes.
        sequence->RunRepeat(-1, 1, 0.5f);
        local.StepFrames(c.stopAfterFrame);
        c.now ? sequence->StopNow() : sequence->Stop();
        // Enough frames for a further pass to show up if the stop had been ignored.
        local.StepFrames(200);
        EXPECT_EQ(localProbe.notes, c.passes) << c.what;
        EXPECT_FALSE(sequence->IsRunning()) << c.what;
    }
}

TEST_F(SequenceTest, RunningARunningSequenceAndStoppingAnIdleOneLogTheirRefusal) {
    LogCapture capture;
    auto sequence = Sequence::Create();
    int ran = 0;
    sequence->AddAction([&] { ++ran; });
    sequence->Run();
    // Refused with a log line, neither queued nor restarted: the action runs once.
    sequence->Run();
    host.StepFrames(3);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(capture.Count("[zorbel]: Sequence is already Running", LogLevel::Info), 1u);

    // The run is over by now, so the request is only logged.
    sequence->Stop();
    EXPECT_EQ(capture.Count("[zorbel]: Sequence is not Running", LogLevel::Info), 1u);
    // StopNow's line is a tagged warning, shown whatever the tag switches say.
    ZorbelLog::consoleTagEnablerObject().EnableTag(LogSource::Zorbel, false);
    sequence->StopNow();
    EXPECT_EQ(capture.Count("[sequence]: Sequence is not Running", LogLevel::Warning), 1u);

    // Both flags are cleared by the next run.
    sequence->Run();
    host.StepFrames(2);
    EXPECT_EQ(ran, 2);
}

TEST_F(SequenceTest, ARoutineStepRunsItsRoutineInTheFirstPassOnly) {
    auto sequence = Sequence::Create();
    // The step holds one routine object, and a coroutine that has finished cannot start over. The
    // second pass finds it done and goes on to the frame delay, so its notes appear once.
    sequence->AddAction(WaitsFrames(&probe, 2, "routine")).AddFrameDelay(1);
    sequence->RunRepeat(2);
    host.StepFrames(10);
    EXPECT_EQ(probe.notes,
              (std::vector<std::string>{"0:between frames routine begins", "2:frame routines routine ends"}));
    EXPECT_FALSE(sequence->IsRunning());
}

TEST_F(SequenceTest, AThrowingStepEndsTheRunLogsAndLetsTheSequenceRunAgain) {
    LogCapture capture;
    // Captured by reference, so the same step can fail in the first run and succeed in the second.
    bool fail = true;
    auto sequence = Sequence::Create();
    sequence->AddAction(Note("before")).AddAction([&] {
        if (fail) throw std::runtime_error("shop retry failed");
    });
    sequence->AddAction(Note("after"));
    sequence->Run();
    host.StepFrames(3);
    EXPECT_FALSE(sequence->IsRunning());
    // The exception does not come out of the frame loop; it ends up as a single error line.
    EXPECT_EQ(capture.Count("MainThreadExecuter: shop retry failed", LogLevel::Error), 1u);

    fail = false;
    sequence->Run();
    host.StepFrames(3);
    // The second run starts at frame 3, and two actions of one frame each put the last at 5. The
    // steps survived the failure, and the first run never reached "after".
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"0:between frames before", "3:between frames before",
                                                     "5:frame routines after"}));
}

TEST_F(SequenceTest, ARunWhoseExecutorGoesAwayStopsReadingAsRunning) {
    auto sequence = Sequence::Create();
    sequence->AddDelay(10).AddAction(Note("never"));
    sequence->Run();
    // The executor carries the run. With its object gone nothing is left to finish the sequence,
    // which must still stop reading as running.
    MainThreadExecutor::instance()->Object().Destroy();
    host.StepFrames(1);
    EXPECT_FALSE(sequence->IsRunning());
    // The delay of 10 s is 600 frames, so a surviving run would have written its note by now.
    host.StepFrames(700);
    EXPECT_TRUE(probe.notes.empty());
}

TEST_F(SequenceTest, AnEndlessRunOfStepsThatWaitForNothingGivesEachFrameBack) {
    int passes = 0;
    auto counting = Sequence::Create();
    // The condition holds at once and the frame delay is zero, so a pass costs no time. Without a
    // frame given up between passes, RunRepeat(-1) would never return.
    counting->WaitUntil([&] {
        ++passes;
        return true;
    });
    counting->AddFrameDelay(0);
    counting->RunRepeat(-1);
    EXPECT_EQ(passes, 1);
    host.StepFrames(3);
    // One pass inside the call and one in each of the three frames.
    EXPECT_EQ(passes, 4);
    counting->StopNow();
    host.StepFrames(1);
    EXPECT_FALSE(counting->IsRunning());

    auto empty = Sequence::Create();
    // The same rule for a sequence with no steps at all.
    empty->RunRepeat(-1);  // returns, and so do the frames
    host.StepFrames(3);
    EXPECT_TRUE(empty->IsRunning());
    empty->Stop();
    host.StepFrames(1);
    EXPECT_FALSE(empty->IsRunning());
}

TEST_F(SequenceTest, StepsCannotChangeWhileTheSequenceRuns) {
    auto sequence = Sequence::Create();
    sequence->AddFrameDelay(5);
    sequence->Run();
    // The run is still using the list of steps, so adding and clearing are both refused with an
    // exception.
    EXPECT_THROW(sequence->AddAction([] {}), std::logic_error);
    EXPECT_THROW(sequence->AddDelay(1), std::logic_error);
    EXPECT_THROW(sequence->Clear(), std::logic_error);
    host.StepFrames(6);
    EXPECT_FALSE(sequence->IsRunning());
    // Allowed again once the run has ended.
    EXPECT_NO_THROW(sequence->Clear());
}

TEST_F(SequenceTest, AddSequenceCopiesTheStepsAsTheyAreNow) {
    auto other = Sequence::Create();
    other->AddAction(Note("A")).AddFrameDelay(1);
    auto sequence = Sequence::Create();
    // Copies the steps present at this moment. What is added to the other sequence afterwards
    // stays out, and the two can change independently.
    sequence->AddSequence(*other).AddAction(Note("B"));
    other->AddAction(Note("not copied"));
    sequence->Run();
    host.StepFrames(4);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"0:between frames A", "2:frame routines B"}));
}

}  // namespace

/*
 * Drives a Host frame by frame and compares the calls that reach behaviours, hooks, routines and
 * scenes with an expected list. Recorder components and hooks append to one shared CallList, which
 * Take hands over and empties, so a test can discard the noise of its setup and look at a single
 * frame. Without real-time mode a frame advances the clock by a fixed 1/60 s, which makes step
 * counts and times exact enough to state as numbers. Time has no host argument: it reads whichever
 * Host is current, so tests with two hosts depend on which one is running.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "tests/platform/KernelSupport.h"

using namespace platform;
using kerneltest::CallList;
using kerneltest::Recorder;
using kerneltest::Take;

namespace {

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input:
            return "Input";
        case FramePhase::PhysicsStep:
            return "PhysicsStep";
        case FramePhase::Simulate:
            return "Simulate";
        case FramePhase::PhysicsEvents:
            return "PhysicsEvents";
        case FramePhase::Frame:
            return "Frame";
        case FramePhase::FrameDone:
            return "FrameDone";
        case FramePhase::AfterFrame:
            return "AfterFrame";
        case FramePhase::AfterFrameDone:
            return "AfterFrameDone";
        case FramePhase::FrameEnd:
            return "FrameEnd";
    }
    return "?";
}

// Unlike a Recorder it logs nothing for its own callbacks, so just the two resume points of its
// routine show up in the list. The routine reads the calls member after each suspension, so the
// component has to stay alive until it ends.
class Noting : public Behaviour {
public:
    explicit Noting(CallList* calls) : calls(calls) {}
    Routine NextThenEnd() {
        co_await NextFrame{};
        calls->push_back("routine after NextFrame");
        co_await EndOfFrame{};
        calls->push_back("routine after EndOfFrame");
    }
    CallList* calls;
};

class HostTest : public ::testing::Test {
protected:
    CallList calls;  // before the host: its teardown still records
    Host host;
    SceneManager& scenes = host.Scenes();
};

TEST_F(HostTest, AFrameRunsEveryPhaseInOrder) {
    for (size_t i = 0; i < kFramePhaseCount; ++i) {
        const auto phase = static_cast<FramePhase>(i);
        host.AddHook(phase, [this, phase] { calls.push_back(std::string("hook ") + PhaseName(phase)); });
    }
    scenes.AddToBuild(3, "extra", [this](Scene&) { calls.push_back("scene built"); });
    // The load is asked for in the first phase of frame 2, yet the scene is built near the end of
    // that frame, after destroyed objects have gone.
    host.AddHook(FramePhase::Input, [this] {
        if (host.FrameCount() == 2) scenes.LoadScene(3, LoadMode::Additive);
    });
    auto& older = SceneObject::Create("older").AddComponent<Recorder>(&calls);
    SceneObject& doomed = SceneObject::Create("doomed");
    doomed.AddComponent<Recorder>(&calls);
    // The first frame gets creation and start calls out of the way. It lasts 1/60 s, less than the
    // 0.02 s fixed step, so it holds no physics step; the second frame brings the total to 0.033 s
    // and holds one.
    host.StepFrames(1);

    auto& newcomer = SceneObject::Create("newcomer").AddComponent<Noting>(&calls);
    newcomer.StartRoutine(newcomer.NextThenEnd());
    // Destroy only marks the object: it still gets the physics, frame and after-frame calls of the
    // coming frame, and is disabled and destroyed after the EndOfFrame routines.
    doomed.Destroy();
    // DeltaTime depends on who asks: inside a physics step it is the fixed step, inside OnFrame
    // the length of the frame.
    older.inside = [&](const std::string& call) {
        if (call == "OnPhysicsStep") {
            EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0.02);
        }
        if (call == "OnFrame") {
            EXPECT_DOUBLE_EQ(Time::DeltaTime(), Host::kHeadlessFrameTime);
        }
    };
    Take(calls);
    host.StepFrames(1);  // the second frame holds one physics step
    const CallList expected = {
        "hook Input",
        "hook PhysicsStep",
        "older.OnPhysicsStep",
        "doomed.OnPhysicsStep",
        "hook Simulate",
        "hook PhysicsEvents",
        "hook Frame",
        "older.OnFrame",
        "doomed.OnFrame",
        "hook FrameDone",
        "routine after NextFrame",
        "hook AfterFrame",
        "older.OnAfterFrame",
        "doomed.OnAfterFrame",
        "hook AfterFrameDone",
        "routine after EndOfFrame",
        "doomed.OnDisable",
        "doomed.OnDestroy",
        "scene built",
        "hook FrameEnd",
    };
    EXPECT_EQ(Take(calls), expected);
}

TEST_F(HostTest, PhysicsStepsFollowTheFixedStepOnScaledTime) {
    struct Case {
        double fixedStep;
        double timeScale;
        int frames;
        int steps;
    };
    // Steps are the scaled time divided by the fixed step, rounded down. Twelve frames at scale
    // 0.5 give 12/60 * 0.5 = 0.1 s, which is 5 steps of 0.02 s. One frame at scale 30 would be 0.5
    // s, but the cap leaves 0.333 s, hence 16 steps and not 25. Several rows end right on a step
    // boundary, so a rounding error in the accumulated time would show as a missing step.
    const Case cases[] = {
        {0.02, 1, 1, 0}, {0.02, 1, 6, 5},    {0.02, 1, 60, 50}, {1.0 / 60, 1, 10, 10},
        {0.01, 1, 3, 5}, {0.02, 0.5, 12, 5}, {0.02, 0, 60, 0},  {0.02, 30, 1, 16},  // capped at a third of a second
    };
    for (const Case& c : cases) {
        // A fresh host per row starts the clock and the step accumulator at zero; it is the
        // current host while its frames run, so Time reads it and not the fixture's.
        Host local;
        local.SetFixedDeltaTime(c.fixedStep);
        local.SetTimeScale(c.timeScale);
        int steps = 0;
        double lastStepTime = 0;
        local.AddHook(FramePhase::PhysicsStep, [&] {
            ++steps;
            EXPECT_DOUBLE_EQ(Time::DeltaTime(), c.fixedStep);
            EXPECT_GT(Time::ScaledTime(), lastStepTime);
            lastStepTime = Time::ScaledTime();
        });
        local.StepFrames(c.frames);
        EXPECT_EQ(steps, c.steps) << c.fixedStep << " s steps, scale " << c.timeScale << ", " << c.frames << " frames";
        // Inside a step the scaled time is the end of that step: the fifth step of 0.02 s reads
        // 0.1. Rows without steps compare zero with zero.
        EXPECT_NEAR(lastStepTime, c.steps * c.fixedStep, 1e-9);
    }
}

TEST_F(HostTest, TheClockReadsFramesScaledAndRealTime) {
    EXPECT_EQ(Time::FrameCount(), 0);
    host.StepFrames(30);
    EXPECT_EQ(Time::FrameCount(), 30);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), Host::kHeadlessFrameTime);
    EXPECT_NEAR(Time::ScaledTime(), 0.5, 1e-9);
    // Scale 0 stops scaled time at 0.5 s while frames and unscaled time go on: 30 more frames
    // bring the latter to 1.0 s.
    Time::SetTimeScale(0);
    host.StepFrames(30);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0);
    EXPECT_DOUBLE_EQ(Time::UnscaledDeltaTime(), Host::kHeadlessFrameTime);
    EXPECT_NEAR(Time::ScaledTime(), 0.5, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), Time::UnscaledTime()) << "headless runs repeat exactly";
    Time::SetTimeScale(2);
    // One second is counted in unscaled time, so it takes 60 frames (60 + 60 = 120) and adds 2 s
    // of scaled time at scale 2, giving 2.5.
    host.StepSeconds(1);
    EXPECT_EQ(Time::FrameCount(), 120);
    EXPECT_NEAR(Time::ScaledTime(), 2.5, 1e-9);
    EXPECT_THROW(Time::SetTimeScale(-1), std::invalid_argument);
    EXPECT_THROW(host.SetFixedDeltaTime(0), std::invalid_argument);
    Time::SetTargetFrameRate(30);
    EXPECT_EQ(host.TargetFrameRate(), 30);
}

TEST_F(HostTest, RealTimeModePacesFramesToTheWallClock) {
    host.SetTargetFrameRate(50);
    host.StepFrames(2);
    host.SetRealtime(true);
    const auto begun = std::chrono::steady_clock::now();
    const double realBefore = Time::RealtimeSinceStartup();
    host.StepFrames(5);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    // Five frames of 20 ms make 0.1 s; 10 ms are left as slack. There is no upper bound, because a
    // busy machine may take longer.
    EXPECT_GE(wall, 0.09) << "five frames at 50 per second";
    EXPECT_GE(Time::RealtimeSinceStartup() - realBefore, 0.09);
    EXPECT_GE(Time::UnscaledTime(), 2 * Host::kHeadlessFrameTime + 0.09);
    host.SetRealtime(false);
    // Back in headless mode the clock keeps the real time it has gathered and goes on from there
    // in fixed frame steps.
    const double frozen = Time::RealtimeSinceStartup();
    host.StepFrames(1);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), frozen + Host::kHeadlessFrameTime);
}

// Throws from the one call it is told, and records every call like a Recorder.
class Thrower : public Recorder {
public:
    // The callback is set in the constructor so that it is already in place when OnCreate comes.
    // It captures this, so a Thrower must not be copied or moved.
    Thrower(CallList* calls, std::string when) : Recorder(calls), _when(std::move(when)) {
        inside = [this](const std::string& call) {
            if (call == _when) throw std::runtime_error("boom in " + call);
        };
    }

private:
    std::string _when;
};

TEST_F(HostTest, AnEscapedExceptionIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    const char* callsThatThrow[] = {"OnCreate",     "OnEnable",  "OnStart",   "OnPhysicsStep", "OnFrame",
                                    "OnAfterFrame", "OnDisable", "OnDestroy", "OnFocus(false)"};
    auto& bystander = SceneObject::Create("bystander").AddComponent<Recorder>(&calls);
    for (const char* when : callsThatThrow) {
        // A new capture per round keeps the error count to the one call under test.
        LogCapture log;
        SceneObject& object = SceneObject::Create("thrower");
        object.AddComponent<Thrower>(&calls, when);
        // Two frames last 0.033 s, longer than one 0.02 s step, so at least one OnPhysicsStep
        // falls in every round.
        host.StepFrames(2);
        host.SetFocus(false);
        // Focus has to be given back, since SetFocus does nothing when the value is unchanged and
        // the next round would then get no OnFocus(false).
        host.SetFocus(true);
        object.Destroy();
        // Emptied here so that the list taken below covers just the frame in which the object is
        // destroyed.
        Take(calls);
        host.StepFrames(1);
        // A call that comes once per frame, such as OnFrame, throws more than once in a round, so
        // the count is a minimum.
        const size_t named = log.Count(std::string("thrower: boom in ") + when, LogLevel::Error);
        EXPECT_GE(named, 1u) << when;
        EXPECT_EQ(log.CountLevel(LogLevel::Error), named) << when << ": every error line names the object and the call";
        const CallList frame = Take(calls);
        EXPECT_NE(std::find(frame.begin(), frame.end(), "bystander.OnAfterFrame"), frame.end()) << when;
        // This holds even when OnDestroy is the call that throws, because the Recorder notes a
        // call before it runs the inside callback.
        EXPECT_NE(std::find(frame.begin(), frame.end(), "thrower.OnDestroy"), frame.end()) << when;
    }
    LogCapture log;
    bystander.inside = [](const std::string& call) {
        // An int has no what(), so the log line falls back to a fixed text after the object name.
        if (call == "OnFrame") throw 42;
    };
    host.AddHook(
        FramePhase::FrameDone, [] { throw std::runtime_error("hook failed"); }, "score hook");
    host.StepFrames(1);
    EXPECT_TRUE(log.Contains("bystander: unknown exception", LogLevel::Error));
    EXPECT_TRUE(log.Contains("score hook: hook failed", LogLevel::Error));
    // Nine rounds of two frames and one, plus the last frame, make 28: a throw costs no frame.
    EXPECT_EQ(host.FrameCount(), 2 * 9 + 9 + 1);
}

TEST_F(HostTest, FocusPauseAndQuitReachBehavioursThenHooks) {
    SceneObject::Create("a").AddComponent<Recorder>(&calls);
    host.AddEventHook(HostEvent::Focus,
                      [this](bool focus) { calls.push_back(focus ? "focus hook true" : "focus hook false"); });
    host.AddEventHook(HostEvent::Pause,
                      [this](bool paused) { calls.push_back(paused ? "pause hook true" : "pause hook false"); });
    host.AddEventHook(HostEvent::Quit, [this](bool) { calls.push_back("quit hook"); });
    host.AddFrameEndHook([this] { calls.push_back("frame end"); });
    host.StepFrames(1);
    Take(calls);
    host.SetFocus(false);
    // Repeating the current value is silent; the expected list has one entry for the two calls. No
    // frame runs in between, so these events are delivered inside the setters.
    host.SetFocus(false);
    host.SetPaused(true);
    host.SetPaused(false);
    host.SetFocus(true);
    EXPECT_EQ(Take(calls), (CallList{"a.OnFocus(false)", "focus hook false", "a.OnPause(true)", "pause hook true",
                                     "a.OnPause(false)", "pause hook false", "a.OnFocus(true)", "focus hook true"}));

    auto& quitter = *scenes.FindObjectOfType<Recorder>();
    quitter.inside = [&](const std::string& call) {
        // Quit only raises the flag here. The frame is finished, frame-end hooks included, before
        // OnQuit and then the quit hooks run, and Run returns.
        if (call == "OnFrame" && !host.IsQuitting()) {
            host.Quit();
            EXPECT_TRUE(host.IsQuitting());
        }
    };
    host.Run();  // returns after the frame that quit
    const CallList frame = Take(calls);
    ASSERT_GE(frame.size(), 3u);
    EXPECT_EQ((CallList(frame.end() - 3, frame.end())), (CallList{"frame end", "a.OnQuit", "quit hook"}));
    host.Quit();
    EXPECT_TRUE(Take(calls).empty()) << "quit is delivered once";
}

TEST_F(HostTest, HooksAddedOrRemovedWhileRunningTakeEffectNextTime) {
    std::vector<int> ran;
    // Declared before the first hook, which captures it by reference, and filled in below before a
    // frame runs.
    Host::HookId second = 0;
    const Host::HookId first = host.AddHook(FramePhase::Frame, [&] {
        ran.push_back(1);
        if (host.FrameCount() == 1) host.AddHook(FramePhase::Frame, [&] { ran.push_back(3); });
        if (host.FrameCount() == 2) host.RemoveHook(second);
    });
    second = host.AddHook(FramePhase::Frame, [&] { ran.push_back(2); });
    host.StepFrames(3);
    // Frame 1 runs 1 and 2, and the hook added in it waits. In frame 2 hook 1 removes hook 2
    // before its turn, so 2 is skipped in that same frame and 3 follows; frame 3 repeats 1, 3.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 1, 3, 1, 3}));
    host.RemoveHook(first);
    ran.clear();
    host.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{3}));
}

TEST_F(HostTest, OneHostIsCurrentAndItsThreadIsTheMainThread) {
    EXPECT_EQ(&Host::Current(), &host);
    EXPECT_TRUE(Host::IsMainThread());
    // Starts as true so that the check fails if the thread never writes its answer.
    bool otherThread = true;
    std::thread([&] { otherThread = Host::IsMainThread(); }).join();
    EXPECT_FALSE(otherThread);
    // Gives the outer host a frame count that cannot be mistaken for the inner host's zero.
    host.StepFrames(3);
    {
        Host inner;
        EXPECT_EQ(&Host::Current(), &inner);
        EXPECT_EQ(Time::FrameCount(), 0);
        int64_t seenInFrame = -1;
        // The hook refers to a local of this block, so the outer host must not run another frame
        // after the block ends.
        host.AddHook(FramePhase::Frame, [&] { seenInFrame = Time::FrameCount(); });
        host.StepFrames(1);
        EXPECT_EQ(seenInFrame, 4) << "a host running a frame is current during it";
        EXPECT_EQ(&Host::Current(), &inner);
    }
    EXPECT_EQ(&Host::Current(), &host);
}

// A plain TEST, since the fixture would create a host. Reading the clock falls back to neutral
// values, a scale of 1 among them, while changing it or creating an object throws.
TEST(HostWithout, TheClockReadsZeroWithoutAHost) {
    EXPECT_EQ(Host::TryCurrent(), nullptr);
    EXPECT_FALSE(Host::IsMainThread());
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_DOUBLE_EQ(Time::DeltaTime(), 0);
    EXPECT_DOUBLE_EQ(Time::TimeScale(), 1);
    EXPECT_THROW(Time::SetTimeScale(0), std::logic_error);
    EXPECT_THROW(Host::Current(), std::logic_error);
    EXPECT_THROW(SceneObject::Create("nowhere"), std::logic_error);
}

}  // namespace

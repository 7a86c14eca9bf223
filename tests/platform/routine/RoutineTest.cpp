/*
 * Pins down when coroutines run by a host resume, stop and are destroyed. Small routines each
 * perform one kind of wait and then write a note holding the frame number and phase, which hooks
 * on the host keep up to date. Tests start them through a behaviour, step the host and compare the
 * notes. A guard object inside some routines counts destroyed frames, so a stop can be told apart
 * from a routine that merely stays suspended. Probes are declared before their hosts because
 * routines destroyed in a host's teardown still write to them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "platform/scene/Behaviour.h"

using namespace platform;

namespace {

// Where the host is in its frame, as hooks see it, so that each resume can be pinned to a frame and a phase.
struct Probe {
    std::string phase = "between frames";
    std::vector<std::string> notes;
    int framesDestroyed = 0;

    // Builds entries such as "6:frame routines", or "1:frame routines end" when extra text is
    // given. Tests compare these strings exactly, so the format is part of every expectation.
    void Note(const std::string& what = {}) {
        notes.push_back(std::to_string(Time::FrameCount()) + ":" + phase + (what.empty() ? "" : " " + what));
    }
};

// Counts coroutine frames destroyed: a local of this type dies with its routine's frame.
struct FrameGuard {
    explicit FrameGuard(Probe* probe) : probe(probe) {}
    // A copy would add a second destructor call and break the rule of one count per coroutine
    // frame.
    FrameGuard(const FrameGuard&) = delete;
    ~FrameGuard() { ++probe->framesDestroyed; }
    Probe* probe;
};

// Adds no behaviour of its own; it only gives routines something to belong to.
class Owner : public Behaviour {};

Routine WaitsNextFrame(Probe* p) {
    co_await NextFrame{};
    p->Note();
}
Routine WaitsEndOfFrame(Probe* p) {
    co_await EndOfFrame{};
    p->Note();
}
// The second wait is asked for while end-of-frame routines are already running, so it must move on
// to the next frame and not finish in the same pass.
Routine WaitsEndOfFrameTwice(Probe* p) {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    p->Note();
}
Routine WaitsThreeFrames(Probe* p) {
    co_await WaitFrames(3);
    p->Note();
}
// A wait of zero frames does not suspend, so the note is written inside StartRoutine. Zero
// seconds, in contrast, still costs a frame.
Routine WaitsNoFrames(Probe* p) {
    co_await WaitFrames(0);
    p->Note();
}
Routine WaitsHalfASecond(Probe* p) {
    co_await WaitSeconds(0.5);
    p->Note();
}
Routine WaitsNoSeconds(Probe* p) {
    co_await WaitSeconds(0);
    p->Note();
}
Routine WaitsAQuarterRealSecond(Probe* p) {
    co_await WaitRealSeconds(0.25);
    p->Note();
}
// The condition is polled at the routine point of each frame, so the note appears in the first
// frame whose count is 4 or more.
Routine WaitsForFrameFour(Probe* p) {
    co_await WaitUntil([] { return Time::FrameCount() >= 4; });
    p->Note();
}
Routine WaitsForWhatAlreadyHolds(Probe* p) {
    co_await WaitUntil([] { return true; });
    p->Note();
}
Routine TwoFrames(Probe*) {
    co_await WaitFrames(2);
}
Routine NoWait(Probe*) {
    co_return;
}
// Awaiting a routine directly makes it a nested child, and the parent goes on in the same frame
// and phase in which the child ends.
Routine WaitsForAChild(Probe* p) {
    co_await TwoFrames(p);
    p->Note();
}
Routine WaitsForAChildThatDoesNotWait(Probe* p) {
    co_await NoWait(p);
    p->Note();
}

class RoutineTest : public ::testing::Test {
protected:
    // Each hook sets the label before the work of its phase begins. FrameDone and AfterFrameDone
    // come just ahead of the two points where routines resume, so notes written there carry the
    // right name.
    RoutineTest() {
        host.AddHook(FramePhase::Input, [this] { probe.phase = "input"; });
        host.AddHook(FramePhase::Frame, [this] { probe.phase = "frame calls"; });
        host.AddHook(FramePhase::FrameDone, [this] { probe.phase = "frame routines"; });
        host.AddHook(FramePhase::AfterFrame, [this] { probe.phase = "after-frame calls"; });
        host.AddHook(FramePhase::AfterFrameDone, [this] { probe.phase = "end-of-frame routines"; });
        host.AddHook(FramePhase::FrameEnd, [this] { probe.phase = "between frames"; });
    }

    Probe probe;  // before the host: routines destroyed in its teardown still count
    Host host;
    // Members are built in declaration order, so the host already exists when this object is
    // created in its scene.
    Owner& owner = SceneObject::Create("owner").AddComponent<Owner>();
};

TEST_F(RoutineTest, EveryWaitResumesInItsFrameAndPhase) {
    struct Case {
        const char* what;
        Routine (*make)(Probe*);
        const char* resumed;
    };
    // The expected frames follow from 60 steps per second: 0.5 s is 30 frames and 0.25 s is 15.
    // Anything that resumes without suspending is noted in frame 0, between frames.
    const Case cases[] = {
        {"next frame", WaitsNextFrame, "1:frame routines"},
        {"end of frame", WaitsEndOfFrame, "1:end-of-frame routines"},
        {"end of frame, asked again there", WaitsEndOfFrameTwice, "2:end-of-frame routines"},
        {"three frames", WaitsThreeFrames, "3:frame routines"},
        {"no frames", WaitsNoFrames, "0:between frames"},
        {"half a scaled second", WaitsHalfASecond, "30:frame routines"},
        {"no seconds still waits a frame", WaitsNoSeconds, "1:frame routines"},
        {"a quarter real second", WaitsAQuarterRealSecond, "15:frame routines"},
        {"a condition", WaitsForFrameFour, "4:frame routines"},
        {"a condition that holds", WaitsForWhatAlreadyHolds, "0:between frames"},
        {"a child routine", WaitsForAChild, "2:frame routines"},
        {"a child that ends at once", WaitsForAChildThatDoesNotWait, "0:between frames"},
    };
    for (const Case& c : cases) {
        // Each case gets its own probe and host, so frame counting restarts at 0 and no notes leak
        // between cases.
        Probe localProbe;
        Host local;
        local.AddHook(FramePhase::FrameDone, [&] { localProbe.phase = "frame routines"; });
        local.AddHook(FramePhase::AfterFrameDone, [&] { localProbe.phase = "end-of-frame routines"; });
        local.AddHook(FramePhase::FrameEnd, [&] { localProbe.phase = "between frames"; });
        auto& localOwner = SceneObject::Create("owner").AddComponent<Owner>();
        localOwner.StartRoutine(c.make(&localProbe));
        // The longest wait in the table ends at frame 30, so 40 steps let every routine finish.
        local.StepFrames(40);
        // Comparing the whole list also catches a routine that resumes twice.
        EXPECT_EQ(localProbe.notes, (std::vector<std::string>{c.resumed})) << c.what;
        EXPECT_EQ(local.Scenes().Routines().RunningCount(), 0u) << c.what;
    }
}

// Takes a handle to a routine started elsewhere, so unlike a nested child the awaited one is not
// owned by this waiter.
Routine WaitsForAStartedOne(Probe* p, RoutineHandle other) {
    co_await other;
    p->Note();
}

TEST_F(RoutineTest, WaitingForAStartedRoutineResumesRightAfterItEnds) {
    RoutineHandle slow = owner.StartRoutine(WaitsEndOfFrameTwice(&probe));
    owner.StartRoutine(WaitsForAStartedOne(&probe, slow));
    // This routine ends inside StartRoutine, so its handle is already finished and awaiting it
    // below does not suspend. That gives the note in frame 0.
    RoutineHandle done = owner.StartRoutine(NoWait(&probe));
    EXPECT_FALSE(done.IsRunning());
    owner.StartRoutine(WaitsForAStartedOne(&probe, done));
    host.StepFrames(3);
    // The last two notes match because the waiter resumes in the same end-of-frame pass in which
    // the slow routine ends, not a frame later.
    EXPECT_EQ(probe.notes,
              (std::vector<std::string>{"0:between frames", "2:end-of-frame routines", "2:end-of-frame routines"}));
    EXPECT_FALSE(slow.IsRunning());
}

// Leaves two notes per frame without end, which shows that a healthy routine keeps its rhythm
// while others fail.
Routine Stamps(Probe* p) {
    for (;;) {
        co_await NextFrame{};
        p->Note("frame");
        co_await EndOfFrame{};
        p->Note("end");
    }
}

class Starter : public Behaviour {
public:
    Probe* probe = nullptr;
    int64_t startAt = 0;

protected:
    // Starts the routines from within the frame calls, which come before both resume points of
    // that frame.
    void OnFrame() override {
        if (Time::FrameCount() == startAt) {
            StartRoutine(WaitsNextFrame(probe));
            StartRoutine(WaitsEndOfFrame(probe));
            StartRoutine(WaitsThreeFrames(probe));
        }
    }
};

TEST_F(RoutineTest, ARoutineStartedDuringAFrameCountsFromThatFrame) {
    auto& starter = SceneObject::Create("starter").AddComponent<Starter>();
    starter.probe = &probe;
    starter.startAt = 5;
    host.StepFrames(10);
    // Frame 5 still has its end-of-frame point ahead, so that wait ends there. The next-frame wait
    // skips frame 5's own routine point and ends in 6, and three frames from 5 is 8.
    EXPECT_EQ(probe.notes,
              (std::vector<std::string>{"5:end-of-frame routines", "6:frame routines", "8:frame routines"}));
}

TEST_F(RoutineTest, ScaledWaitsStopWithTimeRealWaitsDoNot) {
    host.SetTimeScale(0);
    owner.StartRoutine(WaitsHalfASecond(&probe));
    owner.StartRoutine(WaitsAQuarterRealSecond(&probe));
    host.StepFrames(120);
    // With time scale 0 only the real-time wait progresses, ending after 15 frames while the
    // scaled one stays pending.
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"15:frame routines"}));
    host.SetTimeScale(1);
    host.StepFrames(30);
    // None of the 120 stopped frames counted towards the scaled wait, so it needs a full 30 more:
    // 120 + 30 = 150.
    EXPECT_EQ(probe.notes.back(), "150:frame routines");
}

// Runs until stopped from outside. The note proves that the body began, and the guard proves that
// its frame was destroyed.
Routine Guarded(Probe* p) {
    FrameGuard guard(p);
    p->Note("started");
    for (;;) co_await NextFrame{};
}

// Suspends in a child that does not end by itself, so stopping this routine has to destroy two
// frames.
Routine GuardedChild(Probe* p) {
    FrameGuard guard(p);
    co_await Guarded(p);
}

TEST_F(RoutineTest, StartingRunsToTheFirstWaitAndRoutinesStopWithTheirBehaviour) {
    struct Case {
        const char* what;
        std::function<void(Owner&, RoutineHandle&)> stop;
        bool atFrameEnd;          // the stop takes effect at the end of the next frame
        // The default of 3 comes from one plain routine, one parent and the parent's child.
        // Stopping by handle ends only the plain one, hence the 1 in that case.
        int framesDestroyed = 3;  // both routines and the nested child
    };
    const Case cases[] = {
        {"disabled", [](Owner& o, RoutineHandle&) { o.SetEnabled(false); }, false},
        {"object deactivated", [](Owner& o, RoutineHandle&) { o.Object().SetActive(false); }, false},
        {"parent deactivated",
         [](Owner& o, RoutineHandle&) {
             // Only the parent is deactivated, so this case covers a behaviour that becomes
             // inactive through its hierarchy.
             SceneObject& parent = SceneObject::Create("parent");
             o.Object().SetParent(&parent);
             parent.SetActive(false);
         },
         false},
        {"stopped", [](Owner& o, RoutineHandle& h) { o.StopRoutine(h); }, false, 1},
        {"all stopped", [](Owner& o, RoutineHandle&) { o.StopAllRoutines(); }, false},
        {"component destroyed", [](Owner& o, RoutineHandle&) { o.Destroy(); }, true},
        {"object destroyed", [](Owner& o, RoutineHandle&) { o.Object().Destroy(); }, true},
        {"destroyed at once", [](Owner& o, RoutineHandle&) { o.Object().DestroyImmediate(); }, false},
    };
    for (const Case& c : cases) {
        Probe localProbe;
        Host local;
        auto& localOwner = SceneObject::Create("owner").AddComponent<Owner>();
        RoutineHandle handle = localOwner.StartRoutine(Guarded(&localProbe));
        localOwner.StartRoutine(GuardedChild(&localProbe));
        // Two notes, not three: the plain routine and the nested child each write one, while the
        // parent writes none.
        EXPECT_EQ(localProbe.notes.size(), 2u) << c.what << ": ran to its first wait already";
        EXPECT_TRUE(handle.IsRunning()) << c.what;
        local.StepFrames(2);
        c.stop(localOwner, handle);
        // Destroy is deferred, so the routine must still be running right after the call and end
        // only once a frame has completed. DestroyImmediate takes the other path.
        if (c.atFrameEnd) {
            EXPECT_TRUE(handle.IsRunning()) << c.what;
            local.StepFrames(1);
        }
        EXPECT_FALSE(handle.IsRunning()) << c.what;
        EXPECT_EQ(localProbe.framesDestroyed, c.framesDestroyed) << c.what;
        // Three routines were started in total, counting the child, so those not destroyed must
        // still be listed as running. For the handle case that is 3 - 1 = 2.
        EXPECT_EQ(local.Scenes().Routines().RunningCount(), static_cast<size_t>(3 - c.framesDestroyed)) << c.what;
    }
}

TEST_F(RoutineTest, StoppingARoutineStopsTheChildItWaitsFor) {
    RoutineHandle parent = owner.StartRoutine(GuardedChild(&probe));
    // The nested child counts as a running routine of its own.
    EXPECT_EQ(host.Scenes().Routines().RunningCount(), 2u);
    host.StepFrames(1);
    owner.StopRoutine(parent);
    EXPECT_EQ(probe.framesDestroyed, 2);
    EXPECT_EQ(host.Scenes().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AStartOnAnInactiveBehaviourIsRefused) {
    LogCapture log;
    owner.SetEnabled(false);
    RoutineHandle handle = owner.StartRoutine(Guarded(&probe));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(probe.notes.empty());
    // The guard is a local of the body, so a count of 0 shows that the body was not entered at
    // all, not even up to its first wait.
    EXPECT_EQ(probe.framesDestroyed, 0) << "the body never began";
    EXPECT_TRUE(log.Contains("owner: routine not started", LogLevel::Warning));
    EXPECT_EQ(host.Scenes().Routines().RunningCount(), 0u);
}

// Stops all routines of its owner while it is itself running. Its frame cannot be destroyed under
// the executing code, so the stop takes effect when it next suspends.
Routine StopsItself(Probe* p, Owner* o) {
    FrameGuard guard(p);
    co_await NextFrame{};
    o->StopAllRoutines();
    p->Note("still runs to its next wait");
    co_await NextFrame{};
    p->Note("never");
}

Routine DestroysItsObject(Probe* p, Owner* o) {
    FrameGuard guard(p);
    co_await NextFrame{};
    // After this call the owner pointer dangles, so the code below uses only the probe.
    o->Object().DestroyImmediate();
    p->Note("owner gone");
    co_await NextFrame{};
    p->Note("never");
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    owner.StartRoutine(StopsItself(&probe, &owner));
    host.StepFrames(3);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"1:frame routines still runs to its next wait"}));
    EXPECT_EQ(probe.framesDestroyed, 1);

    probe.notes.clear();
    // Three frames have already passed, so the next-frame wait ends in frame 4. The owner is gone
    // after this run and must not be used again in this test.
    owner.StartRoutine(DestroysItsObject(&probe, &owner));
    host.StepFrames(3);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"4:frame routines owner gone"}));
    EXPECT_EQ(probe.framesDestroyed, 2);
    EXPECT_EQ(host.Scenes().Routines().RunningCount(), 0u);
}

// Throws after a wait, so the exception arises while the host resumes the routine and not inside
// StartRoutine.
Routine Throws(Probe* p) {
    FrameGuard guard(p);
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

// The note is reached even though the child failed: the exception ends the child and is logged,
// but is not rethrown at this wait.
Routine WaitsForAThrowingChild(Probe* p) {
    co_await Throws(p);
    p->Note("after the child");
}

// Covers an exception from the polled condition instead of the body. Polling returns false in
// frame 1 and throws in frame 2.
Routine ConditionThrows(Probe* p) {
    FrameGuard guard(p);
    co_await WaitUntil([] {
        if (Time::FrameCount() == 2) throw std::runtime_error("bad condition");
        return false;
    });
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndIsLoggedWithTheOwner) {
    LogCapture log;
    owner.StartRoutine(Stamps(&probe));
    owner.StartRoutine(WaitsForAThrowingChild(&probe));
    owner.StartRoutine(ConditionThrows(&probe));
    host.StepFrames(3);
    EXPECT_EQ(log.Count("owner: boom", LogLevel::Error), 1u);
    EXPECT_EQ(log.Count("owner: bad condition", LogLevel::Error), 1u);
    // One guard belongs to the throwing child and one to the routine whose condition threw. The
    // stamping routine has none and keeps running.
    EXPECT_EQ(probe.framesDestroyed, 2);
    const std::vector<std::string> expected = {"1:frame routines frame",      "1:frame routines after the child",
                                               "1:end-of-frame routines end", "2:frame routines frame",
                                               "2:end-of-frame routines end", "3:frame routines frame",
                                               "3:end-of-frame routines end"};
    EXPECT_EQ(probe.notes, expected);
    EXPECT_TRUE(owner.IsEnabled());
}

// Receives a pointer to the handle because the victim is started after this routine. The pointer
// is read only after the wait, when the handle has been filled in.
Routine StartsAndStops(Probe* p, Owner* o, RoutineHandle* victim) {
    co_await NextFrame{};
    o->StopRoutine(*victim);
    // Ends inside StartRoutine, so its note comes before the one written at the end of this body.
    o->StartRoutine(WaitsNoFrames(p));
    o->StartRoutine(WaitsNextFrame(p));
    p->Note("started and stopped others");
}

TEST_F(RoutineTest, ARoutineMayStartAndStopOthersWhileResumed) {
    RoutineHandle victim;
    owner.StartRoutine(StartsAndStops(&probe, &owner, &victim));
    // Start order sets resume order, so the first routine gets to stop this one before its turn in
    // the same pass.
    victim = owner.StartRoutine(Guarded(&probe));  // due in the same pass, after the first
    // Drops the "started" note that the victim wrote on starting.
    probe.notes.clear();
    host.StepFrames(2);
    // The next-frame wait started during frame 1's pass is not resumed in that same pass but in
    // frame 2.
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"1:frame routines", "1:frame routines started and stopped others",
                                                     "2:frame routines"}));
    EXPECT_EQ(probe.framesDestroyed, 1);
    EXPECT_FALSE(victim.IsRunning());
}

Routine WaitsForever(Probe* p) {
    for (;;) co_await NextFrame{};
    p->Note("never");
}

// Differs from a routine that ends by itself, whose waiter continues at once. Here the stop
// happens between frames, so the waiter has to wait for the next frame's routine point.
TEST_F(RoutineTest, AWaiterOfAStoppedRoutineResumesAtTheNextRoutinePoint) {
    // The awaited routine needs a separate owner, since deactivating a shared one would stop the
    // waiter too.
    auto& other = SceneObject::Create("other").AddComponent<Owner>();
    RoutineHandle forever = other.StartRoutine(WaitsForever(&probe));
    owner.StartRoutine(WaitsForAStartedOne(&probe, forever));
    host.StepFrames(2);
    other.Object().SetActive(false);
    EXPECT_TRUE(probe.notes.empty());
    host.StepFrames(1);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"3:frame routines"}));
}

}  // namespace

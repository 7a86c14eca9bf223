/*
 * Drives MainThreadExecutor through its static queueing calls and checks when, where and how often
 * the queued actions run. A Host stands for one run of the game: tests step its frames and flip
 * its focus, and a FrameProbe records each action as "frame:phase label", which the expectations
 * compare. The table of moments lets one test body cover the update, late update, fixed update and
 * focus queues. The queues outlive a single Host, so the tests also cover what carries over
 * between runs, between threads and between executors. A Host has to exist before an executor is
 * made, either by a queueing call on the main thread or by initEngineThread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/engine/ArgumentNullException.h"
#include "core/engine/MainThreadExecutor.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"
#include "tests/core/FrameProbe.h"

using Orvane::Tools::Engine::ArgumentNullException;
using Orvane::Tools::Engine::MainThreadExecutor;
using platform::Host;
using platform::LogCapture;
using platform::LogLevel;
using platform::SceneObject;
using timingtest::FrameProbe;

namespace {

// One of the executor's four moments, as a test queues for it. Focus actions ignore the state they get.
struct Moment {
    // Names the moment in failure messages.
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*queue)(std::function<void()> action);
};

// The order of the rows matters: the first test keeps its expected notes in a table of the same
// order and matches the two by index.
const Moment kMoments[] = {
    {"update", [](std::function<void()> a) { MainThreadExecutor::ExecuteInUpdate(std::move(a)); }},
    {"late update", [](std::function<void()> a) { MainThreadExecutor::ExecuteInLateUpdate(std::move(a)); }},
    {"fixed update", [](std::function<void()> a) { MainThreadExecutor::ExecuteInFixedUpdate(std::move(a)); }},
    {"focus", [](std::function<void()> a) { MainThreadExecutor::ExecuteOnApplicationFocus([a](bool) { a(); }); }},
};

// Gives each test a run of its own, with a probe attached to it.
class MainThreadExecutorTest : public testing::Test {
protected:
    // One frame, then a focus change between frames, so that every moment comes round on each tick.
    void Tick(int times = 1) {
        // The flip alternates between losing and gaining focus, and the focus queue is run on
        // both.
        for (int i = 0; i < times; ++i) {
            host.RunFrame();
            host.SetFocus(!host.HasFocus());
        }
    }

    // Declared before the probe, whose initializer takes it; members are built in declaration
    // order.
    Host host;
    FrameProbe probe{host};
};

TEST_F(MainThreadExecutorTest, EachQueueRunsAtItsMomentAndWorkItQueuesWaitsForTheNext) {
    // One row per entry of kMoments: the note of the outer action, then that of the action it
    // queues.
    const char* expected[][2] = {
        {"1:frame first", "2:frame second"},
        {"1:after frame first", "2:after frame second"},
        // The first physics step falls in the second frame (1/60 s frames, 0.02 s steps).
        {"2:physics first", "3:physics second"},
        {"1:between frames first", "2:between frames second"},
    };
    for (size_t i = 0; i < std::size(kMoments); ++i) {
        const Moment& moment = kMoments[i];
        // A fresh host per moment restarts the frame count, so the numbers in each row count from
        // 1.
        Host local;
        FrameProbe localProbe(local);
        moment.queue([&] {
            localProbe.Note("first");
            // Queued while its own queue is being run. If that run also took in new work, both
            // notes would carry the same frame number.
            moment.queue([&] { localProbe.Note("second"); });
        });
        // Four ticks leave one to spare for the slowest row. With frames of about 16.7 ms and
        // steps of 20 ms, the game time reaches 33 ms in frame 2 (first step) and 50 ms in frame 3
        // (second step).
        for (int tick = 0; tick < 4; ++tick) {
            local.RunFrame();
            local.SetFocus(!local.HasFocus());
        }
        EXPECT_EQ(localProbe.notes, (std::vector<std::string>{expected[i][0], expected[i][1]})) << moment.name;
    }
}

// Work left queued when a run ends belongs to that run: the next run of the game (a new host) never runs it, whether
// the new run queues work of its own at that moment (the queue is taken over) or not (the queue is drained).
TEST(MainThreadExecutorRuns, WorkAnEarlierRunLeftQueuedIsDroppedNotRunInTheNext) {
    for (const Moment& moment : kMoments) {
        for (const bool queueAgain : {false, true}) {
            SCOPED_TRACE(std::string(moment.name) + (queueAgain ? ", the new run queues too" : ""));
            std::vector<std::string> ran;
            {
                // No frame is run before this host goes away, so the action is still queued when
                // the run ends.
                Host earlier;
                moment.queue([&] { ran.push_back("earlier"); });
            }
            Host later;
            // Makes the executor of the new run even when nothing is queued, so the drained case
            // has something that visits the queue.
            MainThreadExecutor::initEngineThread();
            if (queueAgain) moment.queue([&] { ran.push_back("later"); });
            // The first physics step falls in frame 2, so fewer than two ticks would prove nothing
            // for the fixed update queue.
            for (int tick = 0; tick < 3; ++tick) {
                later.RunFrame();
                later.SetFocus(!later.HasFocus());
            }
            EXPECT_EQ(ran, queueAgain ? std::vector<std::string>{"later"} : std::vector<std::string>{});
        }
    }
}

// Queues from inside its OnFrame of the frame it is given.
class FrameQueuer : public platform::Behaviour {
public:
    int64_t atFrame = 1;
    FrameProbe* probe = nullptr;

protected:
    void OnFrame() override {
        // Limits the queueing to a single frame; otherwise the notes would repeat in each later
        // frame.
        if (platform::Time::FrameCount() != atFrame) return;
        MainThreadExecutor::ExecuteInUpdate([this] { probe->Note("update"); });
        MainThreadExecutor::ExecuteInLateUpdate([this] { probe->Note("late update"); });
    }
};

// Frame 2 shows both outcomes. Its update run is already over when the queuer's OnFrame is called,
// so that action waits for frame 3, while the late update run is still to come and takes its
// action in frame 2.
TEST_F(MainThreadExecutorTest, WorkQueuedDuringABehavioursFrameRunsAtTheNextRunOfItsMoment) {
    MainThreadExecutor::initEngineThread();
    auto& queuer = SceneObject::Create("queuer").AddComponent<FrameQueuer>();
    queuer.atFrame = 2;
    queuer.probe = &probe;
    host.StepFrames(4);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"2:after frame late update", "3:frame update"}));
}

TEST_F(MainThreadExecutorTest, ActionsRunInOrderAndOneThatThrowsDoesNotStopTheRest) {
    for (const Moment& moment : kMoments) {
        LogCapture capture;
        std::vector<int> ran;
        moment.queue([&] { ran.push_back(1); });
        moment.queue([] { throw std::runtime_error("store write failed"); });
        moment.queue([&] { ran.push_back(3); });
        // One frame of 1/60 s can pass without a 0.02 s physics step, but two frames last 0.033 s
        // and contain at least one.
        Tick(2);
        EXPECT_EQ(ran, (std::vector<int>{1, 3})) << moment.name;
        // The capture is made anew for each moment, so the count of one covers this moment's
        // failure alone.
        EXPECT_EQ(capture.Count("MainThreadExecuter: store write failed", LogLevel::Error), 1u) << moment.name;
    }
}

// An empty std::function is refused at the queueing call for three of the moments, where the
// caller can still be found, while the fixed update call accepts it silently.
TEST_F(MainThreadExecutorTest, MissingActionsThrowExceptForThePhysicsStep) {
    EXPECT_THROW(MainThreadExecutor::ExecuteInUpdate({}), ArgumentNullException);
    EXPECT_THROW(MainThreadExecutor::ExecuteInLateUpdate({}), ArgumentNullException);
    EXPECT_THROW(MainThreadExecutor::ExecuteOnApplicationFocus({}), ArgumentNullException);
    EXPECT_NO_THROW(MainThreadExecutor::ExecuteInFixedUpdate({}));
    try {
        MainThreadExecutor::ExecuteInUpdate({});
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "action");
    }
    // Nothing was queued: the moments pass without a call to an empty action.
    LogCapture capture;
    // Calling an empty std::function throws std::bad_function_call, and the executor logs what an
    // action throws, so a kept empty action would show up as an error here.
    Tick(3);
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0u);
}

TEST_F(MainThreadExecutorTest, TheFirstMainThreadCallMakesOneHolderKeptAcrossSceneLoads) {
    // A new run has no executor until something on the main thread asks for one.
    EXPECT_EQ(MainThreadExecutor::instance(), nullptr);
    MainThreadExecutor::ExecuteInUpdate([] {});
    MainThreadExecutor::ExecuteInLateUpdate([] {});
    MainThreadExecutor* executor = MainThreadExecutor::instance();
    ASSERT_NE(executor, nullptr);
    EXPECT_EQ(executor->Name(), "MainThreadExecuter");
    // The holder lives in the persistent scene, which is why the scene load below leaves it in
    // place.
    EXPECT_EQ(&executor->Object().OwningScene(), &host.Scenes().PersistentScene());
    // The second queueing call found the first call's holder instead of making another.
    EXPECT_EQ(host.Scenes().FindObjectsOfType<MainThreadExecutor>().size(), 1u);

    host.Scenes().AddToBuild(0, "menu", [](platform::Scene& scene) { scene.CreateObject("button"); });
    host.Scenes().LoadScene(0);
    int ran = 0;
    MainThreadExecutor::ExecuteInUpdate([&] { ++ran; });
    host.StepFrames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(MainThreadExecutor::instance(), executor);
}

TEST_F(MainThreadExecutorTest, WorkQueuedOffTheMainThreadWaitsForTheMainThreadToMakeTheExecutor) {
    int ran = 0;
    std::thread worker([&] { MainThreadExecutor::ExecuteInUpdate([&] { ++ran; }); });
    // Joining first means that the action is already in the queue when the checks below run.
    worker.join();
    EXPECT_EQ(MainThreadExecutor::instance(), nullptr);
    EXPECT_EQ(host.Scenes().FindByName("MainThreadExecuter"), nullptr);
    // Frames alone do not run the action, since no executor exists to visit the queue.
    host.StepFrames(3);
    EXPECT_EQ(ran, 0);

    // Work queued earlier in the same run is kept, unlike work left over from an earlier run, and
    // the new executor takes it in its first frame.
    MainThreadExecutor::initEngineThread();
    host.StepFrames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadExecutorTest, ADisabledExecutorIsReplacedByTheNextQueueingCall) {
    MainThreadExecutor::initEngineThread();
    SceneObject& first = MainThreadExecutor::instance()->Object();
    // Deactivating the object clears the shared instance at once, without a frame in between.
    first.SetActive(false);
    EXPECT_EQ(MainThreadExecutor::instance(), nullptr);

    int ran = 0;
    MainThreadExecutor::ExecuteInUpdate([&] { ++ran; });
    ASSERT_NE(MainThreadExecutor::instance(), nullptr);
    // The disabled object is not switched on again: the queueing call makes a holder on another
    // object.
    EXPECT_NE(&MainThreadExecutor::instance()->Object(), &first);
    host.StepFrames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadExecutorTest, AnExecutorPlacedInASceneDrainsTooButEachActionRunsOnce) {
    host.Scenes().AddToBuild(
        0, "game", [](platform::Scene& scene) { scene.CreateObject("placed").AddComponent<MainThreadExecutor>(); });
    host.Scenes().LoadScene(0);
    // The placed one made the shared holder when it was created.
    ASSERT_NE(MainThreadExecutor::instance(), nullptr);
    EXPECT_EQ(MainThreadExecutor::instance()->Name(), "MainThreadExecuter");
    // Two executors now visit the same queues in each frame. An action has to leave the queue when
    // one of them takes it, or the five below would count as ten.
    EXPECT_EQ(host.Scenes().FindObjectsOfType<MainThreadExecutor>().size(), 2u);
    int ran = 0;
    for (int i = 0; i < 5; ++i) MainThreadExecutor::ExecuteInUpdate([&] { ++ran; });
    host.StepFrames(2);
    EXPECT_EQ(ran, 5);
}

// The argument is a pointer copied into the coroutine, so the probe itself has to outlive the
// routine.
platform::Routine NotesTwoFrames(FrameProbe* probe) {
    probe->Note("routine starts");
    co_await platform::NextFrame{};
    probe->Note("routine resumes");
}

TEST_F(MainThreadExecutorTest, ARoutineStartsOnTheExecutorAtTheNextFrameRun) {
    MainThreadExecutor::ExecuteRoutine(NotesTwoFrames(&probe));
    // The call only queues the start; not even the part before the first co_await has run yet.
    EXPECT_TRUE(probe.notes.empty());
    host.StepFrames(3);
    // The two notes differ in phase: the start happens in the executor's update run, the
    // resumption in the later part of the next frame that continues routines.
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"1:frame routine starts", "2:frame routines routine resumes"}));
}

// Several threads queue into all four queues while the main thread runs frames and changes focus. Every action
// runs once, on the main thread, and each producer's actions of one queue run in the order it queued them.
TEST_F(MainThreadExecutorTest, ManyProducerThreadsLoseNothingAndKeepTheirOrder) {
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 2000;
    // Made here because a queueing call from a producer thread does not make the executor.
    MainThreadExecutor::initEngineThread();
    const std::thread::id mainThread = std::this_thread::get_id();

    // Written by actions on the main thread only.
    std::vector<std::vector<int>> seen(kProducers * std::size(kMoments));
    int offMainThread = 0;
    std::atomic<int> producersDone{0};

    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        // The producer number is captured by value, since the loop changes it while the threads
        // run.
        producers.emplace_back([&, p] {
            for (int i = 0; i < kPerProducer; ++i) {
                const size_t m = static_cast<size_t>(i) % std::size(kMoments);
                // One list per producer and moment. Producer 2 with i = 5 gets m = 1 and so list 2
                // * 4 + 1 = 9.
                std::vector<int>& list = seen[static_cast<size_t>(p) * std::size(kMoments) + m];
                kMoments[m].queue([&, i, mainThread] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    list.push_back(i);
                });
            }
            ++producersDone;
        });
    }
    // Reads the lists without a lock because it runs on the main thread, the same one that runs
    // the actions which fill them.
    auto total = [&] {
        size_t count = 0;
        for (const auto& list : seen) count += list.size();
        return count;
    };
    // Bounds the wait, so that a lost action fails the count below instead of hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((producersDone < kProducers || total() < size_t{kProducers * kPerProducer}) &&
           std::chrono::steady_clock::now() < deadline) {
        Tick();
    }
    for (auto& producer : producers) producer.join();
    // Gives an action that would run a second time the chance to push the total past 8000.
    Tick(2);

    EXPECT_EQ(total(), size_t{kProducers * kPerProducer});
    EXPECT_EQ(offMainThread, 0);
    // Order is promised only within one producer and one queue, so each list is checked by itself.
    for (const auto& list : seen) EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
}

}  // namespace

/*
 * Checks the exact order in which behaviours receive their lifecycle calls. Recording behaviours
 * write every call as "name.Call" into one list shared with the fixture, and each test changes
 * some state or steps the host by whole frames, then drains that list and compares it in full.
 * Because whole lists are compared, an extra call, a missing one or a swapped pair fails the test.
 * Draining between phases is what keeps calls of one phase out of the next expectation.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/loop/Host.h"
#include "platform/scene/CreationBatch.h"
#include "tests/platform/KernelSupport.h"

using namespace platform;
using kerneltest::CallList;
using kerneltest::OrderedRecorder;
using kerneltest::Recorder;
using kerneltest::Take;

namespace {

// The tests create objects through static functions that take no host, so the host member has to
// be alive before a test body makes its first object.
class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() {
        // One physics step in every frame keeps the expected lists short.
        host.SetFixedDeltaTime(Host::kHeadlessFrameTime);
    }

    CallList calls;  // before the host: its teardown still records
    Host host;
};

// The steps form one continuous story: each starts from the state the one before it left. A step
// inserted or moved changes what the later ones must expect.
TEST_F(LifecycleTest, CallsFollowTheRulesStepByStep) {
    SceneObject& object = SceneObject::Create("a");
    SceneObject& sleeper = SceneObject::Create("b");
    sleeper.SetActive(false);
    // Both pointers are filled by the first two steps. The later lambdas hold them by reference
    // and dereference them, so the adding steps must stay in front.
    Recorder* a = nullptr;
    Recorder* b = nullptr;

    struct Step {
        const char* what;
        std::function<void()> act;
        CallList expected;
    };
    // An empty list is a check as well: repeating SetEnabled(false) or SetFocus(false) must stay
    // silent. A behaviour is live only while it is enabled and its object is active, so after the
    // deactivation has sent OnDisable, disabling it sends nothing, and activating the object sends
    // nothing until the behaviour is enabled too. Pausing does not keep StepFrames from running
    // the passes. The destroyed one is gone by the last step, so only b hears OnQuit.
    const std::vector<Step> steps = {
        {"added to an active object",
         [&] { a = &object.AddComponent<Recorder>(&calls); },
         {"a.OnCreate", "a.OnEnable"}},
        {"added to an inactive object", [&] { b = &sleeper.AddComponent<Recorder>(&calls); }, {}},
        {"first frame", [&] { host.StepFrames(1); }, {"a.OnStart", "a.OnPhysicsStep", "a.OnFrame", "a.OnAfterFrame"}},
        {"next frame", [&] { host.StepFrames(1); }, {"a.OnPhysicsStep", "a.OnFrame", "a.OnAfterFrame"}},
        {"disabled", [&] { a->SetEnabled(false); }, {"a.OnDisable"}},
        {"disabled again", [&] { a->SetEnabled(false); }, {}},
        {"frame while disabled", [&] { host.StepFrames(1); }, {}},
        {"enabled", [&] { a->SetEnabled(true); }, {"a.OnEnable"}},
        {"object deactivated", [&] { object.SetActive(false); }, {"a.OnDisable"}},
        {"disabled while inactive", [&] { a->SetEnabled(false); }, {}},
        {"object activated while disabled", [&] { object.SetActive(true); }, {}},
        {"enabled on an active object", [&] { a->SetEnabled(true); }, {"a.OnEnable"}},
        {"inactive object activated", [&] { sleeper.SetActive(true); }, {"b.OnCreate", "b.OnEnable"}},
        {"frame: OnStart only for the newcomer",
         [&] { host.StepFrames(1); },
         {"b.OnStart", "a.OnPhysicsStep", "b.OnPhysicsStep", "a.OnFrame", "b.OnFrame", "a.OnAfterFrame",
          "b.OnAfterFrame"}},
        {"focus lost", [&] { host.SetFocus(false); }, {"a.OnFocus(false)", "b.OnFocus(false)"}},
        {"focus lost again", [&] { host.SetFocus(false); }, {}},
        {"paused", [&] { host.SetPaused(true); }, {"a.OnPause(true)", "b.OnPause(true)"}},
        {"destroy asked", [&] { object.Destroy(); }, {}},
        {"frame: still called, then destroyed at its end",
         [&] { host.StepFrames(1); },
         {"a.OnPhysicsStep", "b.OnPhysicsStep", "a.OnFrame", "b.OnFrame", "a.OnAfterFrame", "b.OnAfterFrame",
          "a.OnDisable", "a.OnDestroy"}},
        {"quit", [&] { host.Quit(); }, {"b.OnQuit"}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Take(calls), step.expected) << step.what;
    }
}

TEST_F(LifecycleTest, OnStartWaitsForAFrameThatFindsTheBehaviourLive) {
    Recorder* recorder = nullptr;
    {
        // The open batch holds OnCreate and OnEnable back until the scope closes. Without it
        // AddComponent would send both at once, and the SetEnabled(false) below would come too
        // late to suppress OnEnable.
        CreationBatch batch(host.Scenes());
        recorder = &SceneObject::Create("a").AddComponent<Recorder>(&calls);
        recorder->SetEnabled(false);
    }
    EXPECT_EQ(Take(calls), (CallList{"a.OnCreate"}));
    // Being created is not enough for OnStart: two frames pass and the disabled behaviour gets
    // nothing.
    host.StepFrames(2);
    EXPECT_TRUE(Take(calls).empty());
    recorder->SetEnabled(true);
    host.StepFrames(1);
    EXPECT_EQ(Take(calls), (CallList{"a.OnEnable", "a.OnStart", "a.OnPhysicsStep", "a.OnFrame", "a.OnAfterFrame"}));
}

TEST_F(LifecycleTest, ABehaviourMadeDuringAFrameStartsInTheNextOne) {
    auto& maker = SceneObject::Create("maker").AddComponent<Recorder>(&calls);
    // Uses up the maker's OnStart, so the lists below show only the newcomer starting.
    host.StepFrames(1);
    Take(calls);
    maker.inside = [&](const std::string& call) {
        // The frame number limits this to the second frame. Without it the third frame would make
        // another "late" object and add its calls to the last list.
        if (call == "OnFrame" && host.FrameCount() == 2) SceneObject::Create("late").AddComponent<Recorder>(&calls);
    };
    host.StepFrames(1);
    // The newcomer gets OnCreate and OnEnable at once, nested in the maker's OnFrame, but neither
    // OnFrame nor OnAfterFrame in this frame, because it has not had OnStart yet.
    EXPECT_EQ(Take(calls), (CallList{"maker.OnPhysicsStep", "maker.OnFrame", "late.OnCreate", "late.OnEnable",
                                     "maker.OnAfterFrame"}));
    host.StepFrames(1);
    EXPECT_EQ(Take(calls), (CallList{"late.OnStart", "maker.OnPhysicsStep", "late.OnPhysicsStep", "maker.OnFrame",
                                     "late.OnFrame", "maker.OnAfterFrame", "late.OnAfterFrame"}));
}

TEST_F(LifecycleTest, ABatchCreatesInExecutionOrderThenCreationOrder) {
    // The wallet must be created before the controller that reads it, although it is added later.
    {
        CreationBatch batch(host.Scenes());
        SceneObject::Create("controller").AddComponent<Recorder>(&calls);
        // The template argument is the execution order, and lower runs first. Added as controller,
        // wallet, late, view, they are created as wallet (-10), controller, view, late (5). The
        // two plain recorders share an order and so keep the order in which they were added.
        SceneObject::Create("wallet").AddComponent<OrderedRecorder<-10>>(&calls);
        SceneObject::Create("late").AddComponent<OrderedRecorder<5>>(&calls);
        SceneObject::Create("view").AddComponent<Recorder>(&calls);
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(Take(calls), (CallList{"wallet.OnCreate", "wallet.OnEnable", "controller.OnCreate", "controller.OnEnable",
                                     "view.OnCreate", "view.OnEnable", "late.OnCreate", "late.OnEnable"}));
    // The per-frame calls keep the same order.
    host.StepFrames(1);
    CallList frame;
    for (const auto& call : Take(calls)) {
        if (call.ends_with(".OnFrame")) frame.push_back(call);
    }
    EXPECT_EQ(frame, (CallList{"wallet.OnFrame", "controller.OnFrame", "view.OnFrame", "late.OnFrame"}));
}

TEST_F(LifecycleTest, ActivatingASubtreeCreatesItsBehavioursInOneOrderedBatch) {
    SceneObject& root = SceneObject::Create("root");
    // Inactive from the start, so the behaviours added below wait without OnCreate until the root
    // is activated.
    root.SetActive(false);
    SceneObject& child = root.CreateChild("child");
    child.AddComponent<Recorder>(&calls, "child");
    root.AddComponent<Recorder>(&calls, "root");
    SceneObject& hidden = child.CreateChild("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<OrderedRecorder<-1>>(&calls, "hidden");
    child.AddComponent<OrderedRecorder<-1>>(&calls, "first");
    EXPECT_TRUE(calls.empty());

    // One batch covers the whole subtree: "first" leads through its order of -1, and "child" comes
    // before "root" because it was added earlier, although it sits deeper. "hidden" is left out
    // because its own object is still switched off.
    root.SetActive(true);
    EXPECT_EQ(Take(calls), (CallList{"first.OnCreate", "first.OnEnable", "child.OnCreate", "child.OnEnable",
                                     "root.OnCreate", "root.OnEnable"}));
    root.SetActive(false);
    EXPECT_EQ(Take(calls), (CallList{"root.OnDisable", "child.OnDisable", "first.OnDisable"}));
    hidden.SetActive(true);
    EXPECT_TRUE(Take(calls).empty()) << "its parent is still inactive";
    // Only "hidden" gets OnCreate, as the others had theirs at the first activation. It shares the
    // order -1 with "first" and goes ahead of it because it was added earlier.
    root.SetActive(true);
    EXPECT_EQ(Take(calls),
              (CallList{"hidden.OnCreate", "hidden.OnEnable", "first.OnEnable", "child.OnEnable", "root.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisablesAndBackEnables) {
    SceneObject& inactive = SceneObject::Create("inactive");
    inactive.SetActive(false);
    SceneObject& object = SceneObject::Create("a");
    object.AddComponent<Recorder>(&calls);
    Take(calls);
    // The object's own active flag is not touched here. Its new ancestor alone makes it inactive,
    // so moving it back to the top level is enough to enable it again.
    object.SetParent(&inactive);
    EXPECT_EQ(Take(calls), (CallList{"a.OnDisable"}));
    EXPECT_FALSE(object.IsActiveInHierarchy());
    object.SetParent(nullptr);
    EXPECT_EQ(Take(calls), (CallList{"a.OnEnable"}));
}

// The frame's calls go to the behaviours live as each one's turn comes, not as the frame began: one woken by an
// earlier call gets its call in the same pass, one stopped by an earlier call does not.
TEST_F(LifecycleTest, ABehaviourWokenOrStoppedByAnEarlierCallIsSeenInTheSamePass) {
    auto& waker = SceneObject::Create("waker").AddComponent<Recorder>(&calls);
    auto& sleeper = SceneObject::Create("sleeper").AddComponent<Recorder>(&calls);
    auto& victim = SceneObject::Create("victim").AddComponent<Recorder>(&calls);
    // Lets all three have their OnStart while enabled, so the woken sleeper needs no OnStart later
    // and can join the running pass.
    host.StepFrames(1);
    sleeper.SetEnabled(false);
    host.StepFrames(1);
    Take(calls);
    waker.inside = [&](const std::string& call) {
        if (call != "OnFrame") return;
        sleeper.SetEnabled(true);
        victim.SetEnabled(false);
    };
    host.StepFrames(1);
    // The sleeper misses OnPhysicsStep because that pass was over before it woke, yet gets OnFrame
    // and OnAfterFrame. The victim had its OnPhysicsStep and then drops out of both later passes.
    EXPECT_EQ(Take(calls),
              (CallList{"waker.OnPhysicsStep", "victim.OnPhysicsStep", "waker.OnFrame", "sleeper.OnEnable",
                        "victim.OnDisable", "sleeper.OnFrame", "waker.OnAfterFrame", "sleeper.OnAfterFrame"}));
}

TEST_F(LifecycleTest, ACallThatChangesStateSeesTheRulesHold) {
    auto& a = SceneObject::Create("a").AddComponent<Recorder>(&calls);
    Take(calls);
    // Deactivating its own object from OnFrame: OnDisable at once, no OnAfterFrame this frame.
    a.inside = [&](const std::string& call) {
        if (call == "OnFrame") a.Object().SetActive(false);
    };
    host.StepFrames(1);
    EXPECT_EQ(Take(calls), (CallList{"a.OnStart", "a.OnPhysicsStep", "a.OnFrame", "a.OnDisable"}));
    // Re-enabling from inside OnDisable leaves it enabled and live.
    a.inside = [&](const std::string& call) {
        // The hook ignores the OnEnable that this causes, so the nesting ends after one level.
        if (call == "OnDisable") a.SetEnabled(true);
    };
    a.Object().SetActive(true);
    // The inner SetEnabled(true) runs before this outer call returns. The outer call must not
    // write its own "disabled" over it afterwards, which the IsEnabled check below confirms.
    a.SetEnabled(false);
    EXPECT_EQ(Take(calls), (CallList{"a.OnEnable", "a.OnDisable", "a.OnEnable"}));
    EXPECT_TRUE(a.IsEnabled());
}

}  // namespace

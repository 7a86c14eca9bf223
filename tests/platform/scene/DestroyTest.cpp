/*
 * Checks how objects and components are destroyed and what references to them report afterwards.
 * Destroy only marks its target: lookups skip it at once, but it lives and receives calls until
 * the frame ends, while DestroyImmediate finishes before returning. Recorders append each
 * lifecycle call to a shared list, which the tests empty with Take before the part they examine.
 * References become empty once their target is gone, whichever type they were converted to.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/scene/Ref.h"
#include "tests/platform/KernelSupport.h"

using namespace platform;
using kerneltest::CallList;
using kerneltest::Recorder;
using kerneltest::Take;

namespace {

class Tag : public Component {};

class DestroyTest : public ::testing::Test {
protected:
    CallList calls;  // before the host: its teardown still records
    Host host;
    SceneManager& scenes = host.Scenes();
};

TEST_F(DestroyTest, DestroyWaitsForTheFrameEndAndLookupsSkipTheObjectMeanwhile) {
    SceneObject& holder = SceneObject::Create("holder");
    SceneObject& parent = holder.CreateChild("parent");
    SceneObject& child = parent.CreateChild("child");
    auto& recorder = child.AddComponent<Recorder>(&calls);
    child.AddComponent<Tag>();
    Ref<SceneObject> parentRef(parent);
    Ref<Recorder> recorderRef(recorder);
    Ref<Behaviour> asBehaviour = recorderRef;
    // A first frame gets the start-up calls out of the way, so that the list checked later holds
    // just the frame of the destruction.
    host.StepFrames(1);
    Take(calls);

    // Marking the parent also marks its child and the child's components, as the next checks show.
    parent.Destroy();
    EXPECT_TRUE(parent.IsDestroyPending());
    EXPECT_TRUE(child.IsDestroyPending());
    EXPECT_TRUE(recorder.IsDestroyPending());
    EXPECT_TRUE(parentRef) << "the object lives until the frame's end";
    EXPECT_EQ(scenes.FindByName("parent"), nullptr);
    EXPECT_EQ(scenes.FindByName("child", true), nullptr);
    EXPECT_EQ(scenes.FindObjectOfType<Tag>(true), nullptr);
    EXPECT_EQ(holder.GetComponentInChildren<Tag>(true), nullptr);
    EXPECT_EQ(holder.FindChild("parent/child", true), nullptr);
    EXPECT_EQ(holder.ChildCount(), 1u) << "structural listings still show it";
    // Lookups that start outside the doomed subtree skip it, but one that starts inside still
    // works, so its own code can use its parts in the last frame.
    EXPECT_NE(parent.GetComponentInChildren<Tag>(), nullptr) << "the doomed object still sees its own parts";

    host.StepFrames(1);
    // The doomed recorder goes through its whole last frame before OnDisable and OnDestroy arrive.
    EXPECT_EQ(Take(calls), (CallList{"child.OnPhysicsStep", "child.OnFrame", "child.OnAfterFrame", "child.OnDisable",
                                     "child.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_FALSE(asBehaviour);
    EXPECT_TRUE(recorderRef == nullptr);
    // Using an empty reference throws instead of dereferencing null.
    EXPECT_THROW(recorderRef->Name(), std::logic_error);
}

TEST_F(DestroyTest, ASubtreeGetsEveryOnDisableThenEveryOnDestroyParentFirst) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& left = root.CreateChild("left");
    SceneObject& leaf = left.CreateChild("leaf");
    SceneObject& right = root.CreateChild("right");
    root.AddComponent<Recorder>(&calls);
    leaf.AddComponent<Recorder>(&calls);
    right.AddComponent<Recorder>(&calls);
    auto& disabled = left.AddComponent<Recorder>(&calls);
    disabled.SetEnabled(false);
    SceneObject& never = right.CreateChild("never");
    // Deactivating the object before adding the component keeps that component from being created,
    // so it has nothing to undo and gets no closing calls.
    never.SetActive(false);
    never.AddComponent<Recorder>(&calls);
    Take(calls);

    root.DestroyImmediate();
    // All OnDisable calls finish before the first OnDestroy, so a component being destroyed no
    // longer has enabled ones around it in the subtree. Within each round the order is parent,
    // then left branch, then right.
    EXPECT_EQ(Take(calls), (CallList{"root.OnDisable", "leaf.OnDisable", "right.OnDisable", "root.OnDestroy",
                                     "left.OnDestroy", "leaf.OnDestroy", "right.OnDestroy"}))
        << "no OnDisable for the disabled one, nothing for the one never created";
    EXPECT_TRUE(scenes.ActiveScene().RootObjects().empty());
}

TEST_F(DestroyTest, DestroyingAComponentLeavesTheObject) {
    SceneObject& object = SceneObject::Create("object");
    auto& first = object.AddComponent<Recorder>(&calls, "first");
    auto& second = object.AddComponent<Recorder>(&calls, "second");
    Ref<Recorder> firstRef(first);
    Take(calls);
    first.Destroy();
    EXPECT_EQ(object.GetComponent<Recorder>(), &second) << "a component waiting for destruction is skipped";
    host.StepFrames(1);
    CallList ends;
    for (const auto& call : Take(calls)) {
        if (call.starts_with("first.")) ends.push_back(call);
    }
    // The component was marked before its first frame, yet it still gets OnStart and the frame
    // calls. Destruction is therefore deferred without cutting the lifecycle short.
    EXPECT_EQ(ends,
              (CallList{"first.OnStart", "first.OnFrame", "first.OnAfterFrame", "first.OnDisable", "first.OnDestroy"}));
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(object.ComponentCount(), 1u);
    // Without a pending frame end, the closing calls are already in the list when this returns.
    second.DestroyImmediate();
    EXPECT_EQ(Take(calls), (CallList{"second.OnDisable", "second.OnDestroy"}));
    EXPECT_EQ(object.ComponentCount(), 0u);
}

TEST_F(DestroyTest, DestroyingFromInsideTheCallsRunsInTheSameFrameEnd) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    SceneObject& c = SceneObject::Create("c");
    auto& ra = a.AddComponent<Recorder>(&calls);
    b.AddComponent<Recorder>(&calls);
    auto& rc = c.AddComponent<Recorder>(&calls);
    Ref<SceneObject> bRef(b);
    Ref<SceneObject> cRef(c);
    // All three objects are started here, so the next step contains only the chain of
    // destructions.
    host.StepFrames(1);
    Take(calls);
    // a destroys b during OnFrame; c's OnDestroy destroys a again in that flush (which must happen once only).
    ra.inside = [&](const std::string& call) {
        if (call == "OnFrame") b.Destroy();
        if (call == "OnDestroy") ra.Object().Destroy();
    };
    // Asks for another destruction from within OnDisable, so requests made while the pending
    // objects are being processed are covered as well.
    rc.inside = [&](const std::string& call) {
        if (call == "OnDisable") ra.Object().Destroy();
    };
    b.GetComponent<Recorder>()->inside = [&](const std::string& call) {
        if (call == "OnDestroy") c.Destroy();
    };
    host.StepFrames(1);
    CallList ends;
    for (const auto& call : Take(calls)) {
        if (call.ends_with("OnDisable") || call.ends_with("OnDestroy")) ends.push_back(call);
    }
    // Each closing call triggers the next: b's OnDestroy asks for c, c's OnDisable asks for a, and
    // a's OnDestroy asks for a again. All of it finishes in one frame end, and the repeated
    // request adds no second pair of calls.
    EXPECT_EQ(ends,
              (CallList{"b.OnDisable", "b.OnDestroy", "c.OnDisable", "c.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(cRef);
    EXPECT_TRUE(scenes.ActiveScene().RootObjects().empty());
}

TEST_F(DestroyTest, RefsConvertCompareAndCast) {
    SceneObject& object = SceneObject::Create("object");
    auto& recorder = object.AddComponent<Recorder>(&calls);
    Ref<Recorder> derived(recorder);
    Ref<Component> base = derived;
    // The cast checks the real type of the target: it succeeds for Recorder and gives an empty
    // reference for Tag.
    Ref<Recorder> back = RefCast<Recorder>(base);
    Ref<Tag> wrong = RefCast<Tag>(base);
    EXPECT_TRUE(base == derived);
    EXPECT_EQ(back.Get(), &recorder);
    EXPECT_FALSE(wrong);
    EXPECT_TRUE(base == &recorder);
    Ref<Recorder> copy = derived;
    // Reset empties this reference only; the one it was copied from keeps its target.
    copy.Reset();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(derived);
    object.DestroyImmediate();
    // Destroying the target empties both references, though one is typed by the base class.
    EXPECT_FALSE(derived);
    EXPECT_FALSE(base);
    EXPECT_FALSE(RefCast<Recorder>(base));
    EXPECT_TRUE(derived == base) << "two empty refs are equal";
}

TEST_F(DestroyTest, AnEmptyRefUsedInACallIsLoggedLikeAnyException) {
    LogCapture log;
    SceneObject& victim = SceneObject::Create("victim");
    Ref<SceneObject> target(victim);
    auto& user = SceneObject::Create("user").AddComponent<Recorder>(&calls);
    // The reference is captured by address and is empty by the time a frame runs, so using it
    // throws inside OnFrame.
    user.inside = [&](const std::string& call) {
        if (call == "OnFrame") target->SetName("renamed");
    };
    victim.DestroyImmediate();
    host.StepFrames(2);
    // Two frames give two entries, so the exception is caught per call and the component goes on
    // receiving OnFrame.
    EXPECT_EQ(log.Count("user: the referenced object has been destroyed", LogLevel::Error), 2u);
}

}  // namespace

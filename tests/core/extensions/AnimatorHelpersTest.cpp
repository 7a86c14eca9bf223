/*
 * Tests the helpers that wait for animations and the ones that swap clips, on a small panel
 * controller parsed from JSON. Host frames of 1/60 s drive the animator and the routines, and
 * callbacks leave notes of the form "label@frame", so the waits are checked to the exact frame.
 * Within a frame routines run before the animator moves, which is why a state change is noticed
 * one frame late. The override test runs no frames and checks its lookups directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/engine/MainThreadExecutor.h"
#include "core/extensions/AnimatorControllerExtensions.h"
#include "core/extensions/AnimatorUtils.h"
#include "platform/anim/AnimatorController.h"
#include "platform/json/JSON.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "platform/routine/Routine.h"

using Orvane::Tools::Engine::MainThreadExecutor;
using Orvane::Tools::Extensions::AnimatorUtils;
using platform::AnimationClip;
using platform::AnimationClipPtr;
using platform::Animator;
using platform::SceneObject;

namespace {

// A panel: idles until "Close", plays "Closing" (0.5 s) and rests in "Closed". Its second layer plays no clip.
constexpr const char* kPanel = R"({
  "parameters": [{"name": "Close", "type": "trigger"}],
  "clips": [{"name": "Idle", "length": 0.25, "loop": true}, {"name": "Closing", "length": 0.5},
            {"name": "Closed", "length": 1.0, "loop": true}],
  "layers": [
    {"name": "Base Layer", "states": [
      {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Closing", "conditions": [{"parameter": "Close"}]}]},
      {"name": "Closing", "clip": "Closing", "transitions": [{"to": "Closed", "exitTime": 1}]},
      {"name": "Closed", "clip": "Closed"}]},
    {"name": "Empty", "states": [{"name": "Nothing"}]}]
})";

// Starts routines for a test and notes when things happen.
class Runner : public platform::Behaviour {};

// Each test gets a freshly parsed controller, set on an animator that starts in "Idle".
class AnimatorHelpersTest : public ::testing::Test {
protected:
    AnimatorHelpersTest() {
        controller = platform::AnimatorController::FromJSON("Panel", *Orvane::Libs::JSON::JSONNode::Parse(kPanel));
        animator.SetRuntimeController(controller);
    }
    std::function<void()> Note(const std::string& what) {
        // The frame number is read when the callback runs, not when it is made.
        return [this, what] { notes.push_back(what + "@" + std::to_string(platform::Time::FrameCount())); };
    }
    std::string StateOf(int layer = 0) { return animator.GetCurrentAnimatorStateInfo(layer).name; }

    platform::Host host;
    // The members below depend on their order: the host has to exist before the object is created,
    // and the object before its components are added.
    SceneObject& panel = SceneObject::Create("Panel");
    Animator& animator = panel.AddComponent<Animator>();
    Runner& runner = panel.AddComponent<Runner>();
    std::shared_ptr<platform::AnimatorController> controller;
    std::vector<std::string> notes;
};

// Takes its parameters by value, since the coroutine is still suspended after the call that made
// it has returned and references to temporaries would dangle.
platform::Routine PlayThenNote(platform::Ref<Animator> animator, std::string state, std::function<void()> note) {
    co_await AnimatorUtils::PlayAndWaitAnimationEnd(animator, std::move(state));
    note();
}

}  // namespace

TEST_F(AnimatorHelpersTest, PlayAndWaitGoesOnOnceTheStateHasPlayedThrough) {
    // The routine runs up to its first wait inside this call, so the state can be checked before a
    // frame has passed.
    runner.StartRoutine(PlayThenNote(animator, "Closing", Note("closed")));
    EXPECT_EQ(StateOf(), "Closing") << "played at once, from its start";
    host.StepFrames(40);
    // 0.5 s is 30 frames; the animator advances after the routines of a frame, so the end is seen one frame later.
    EXPECT_EQ(notes, std::vector<std::string>{"closed@31"});

    // An animator that goes away ends the wait instead of throwing.
    SceneObject& other = SceneObject::Create("Other");
    // "Closed" has a clip of one second, or 60 frames, so an end after four frames can only come
    // from the animator's disappearance.
    auto& otherAnimator = other.AddComponent<Animator>();
    otherAnimator.SetRuntimeController(controller);
    const int64_t start = platform::Time::FrameCount();
    runner.StartRoutine(PlayThenNote(otherAnimator, "Closed", Note("gone")));
    host.StepFrames(2);
    other.Destroy();  // at the end of the next frame
    host.StepFrames(2);
    // Two frames pass, the third destroys the object at its end, and the routine finds the
    // animator gone in the fourth.
    EXPECT_EQ(notes.back(), "gone@" + std::to_string(start + 4)) << "ends once it sees the animator gone";
}

TEST_F(AnimatorHelpersTest, TheNextClipWaitMakesTheExecutorItRunsOnAndRunsAfterThatClip) {
    ASSERT_EQ(MainThreadExecutor::instance(), nullptr) << "nothing has used the executor yet";
    // Nothing here is queued by the test, so the executor that exists afterwards was made by this
    // call to carry the wait.
    AnimatorControllerExtensions::OnNextClipFinished(animator, Note("next clip done"));
    ASSERT_NE(MainThreadExecutor::instance(), nullptr);

    host.StepFrames(10);
    EXPECT_TRUE(notes.empty()) << "still the first clip";
    animator.SetTrigger("Close");  // "Closing" starts in frame 11
    // Frame 12 plus 30 frames for the 0.5 s clip gives 42, well inside the 60 frames run in total.
    host.StepFrames(50);
    EXPECT_EQ(StateOf(), "Closed");
    // Seen in frame 12 (the animator moves after the routines), then the clip's 0.5 s of game time.
    EXPECT_EQ(notes, std::vector<std::string>{"next clip done@42"});
}

TEST_F(AnimatorHelpersTest, WithoutAClipNothingIsEverRun) {
    // Layer 1 has a state without a clip, so there is no clip length to wait for and the callbacks
    // are never called.
    AnimatorControllerExtensions::OnNextClipFinished(animator, Note("never"), 1);
    AnimatorControllerExtensions::OnClipFinished(animator, Note("never either"), 1);
    animator.SetTrigger("Close");
    animator.Play("Nothing", 1, 0.5f);
    // 100 frames are about 1.67 s, longer than the longest clip of the controller, so a wait on
    // any of them would have ended.
    host.StepFrames(100);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(AnimatorControllerExtensions::GetCurrentClipInfo(animator, 1).has_value());
    // Without a layer argument the base layer is read. It did move on through "Closing", which
    // shows that the trigger and the frames had their effect.
    EXPECT_EQ(AnimatorControllerExtensions::GetCurrentClipInfo(animator)->clip->Name(), "Closed");
}

TEST_F(AnimatorHelpersTest, OnClipFinishedCountsTheClipsLengthInGameTime) {
    host.SetTimeScale(0.5);
    AnimatorControllerExtensions::OnClipFinished(animator, Note("idle length"));
    host.StepFrames(40);
    // At half speed a 1/60 s frame adds 1/120 s of game time, so 0.25 s takes 30 frames instead of
    // 15.
    EXPECT_EQ(notes, std::vector<std::string>{"idle length@30"}) << "0.25 s of game time at half speed";
}

TEST_F(AnimatorHelpersTest, OverridesReplaceClipsByTheirSourceName) {
    auto sprint = std::make_shared<AnimationClip>("Sprint", 2.0f, true);
    auto hop = std::make_shared<AnimationClip>("Hop", 0.1f);
    // Wraps the controller instead of changing it, so the replacements below stay in the wrapper.
    auto overrides = AnimatorControllerExtensions::GetOverrideController(controller);
    ASSERT_EQ(overrides->RuntimeController(), controller);
    animator.SetRuntimeController(overrides);

    AnimatorControllerExtensions::ReplaceAnimationBy(*overrides, "Idle", sprint);
    // No clip has this name, and the call passes without an exception or an effect on the others.
    AnimatorControllerExtensions::ReplaceAnimationBy(*overrides, "Missing", hop);
    // The replacement shows at once in the state already playing; no frame has to pass.
    EXPECT_EQ(AnimatorControllerExtensions::GetCurrentClipInfo(animator)->clip, sprint);
    // Null means that the clip has no replacement and its source is played.
    EXPECT_EQ(overrides->GetOverride("Closing"), nullptr);

    // Given a map, only the names in it are replaced; "Ghost" matches no clip.
    AnimatorControllerExtensions::ReplaceAllAnimationsBy(*overrides, {{"Closing", hop}, {"Ghost", sprint}});
    EXPECT_EQ(overrides->GetOverride("Closing"), hop);
    EXPECT_EQ(overrides->GetOverride("Idle"), sprint) << "others stay";
    EXPECT_EQ(overrides->GetOverride("Closed"), nullptr);

    // Given a single clip, every source clip is replaced, including "Idle", which had a
    // replacement already.
    AnimatorControllerExtensions::ReplaceAllAnimationsBy(*overrides, hop);
    for (const char* name : {"Idle", "Closing", "Closed"}) EXPECT_EQ(overrides->GetOverride(name), hop) << name;

    AnimatorControllerExtensions::AnimationClipOverrides list(3);
    overrides->GetOverrides(list);
    // One entry for each of the controller's clips, replaced or not.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list["Closed"], hop);
    // Looking up an unknown name gives null.
    EXPECT_EQ(list["Nope"], nullptr);
    list.Set("Closed", sprint);
    list.Set("Nope", sprint);
    EXPECT_EQ(list["Closed"], sprint);
    // An index of type size_t selects a pair by position, while a string selects the replacement
    // by the source clip's name.
    EXPECT_EQ(list[size_t{0}].first->Name(), "Idle") << "the vector's own indexer still works";
}

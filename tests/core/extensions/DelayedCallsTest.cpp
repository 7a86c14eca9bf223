/*
 * Exercises calls that a component puts off by time or until a condition holds, plus a few
 * null-tolerant shortcuts. A test schedules callbacks through SceneBehaviourExtensions, steps the
 * host frame by frame, and compares the frame numbers the callbacks recorded. The callbacks belong
 * to the component they were scheduled on, so destroying or disabling it ends them.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/extensions/SceneBehaviourExtensions.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/RectTransform.h"

using platform::SceneObject;
using Zorbel::Tools::Extensions::SceneBehaviourExtensions;

namespace {

class Anchor : public platform::Behaviour {};

class DelayedCallsTest : public ::testing::Test {
protected:
    // "<frame>" when the call ran.
    std::function<void()> Note(const std::string& what) {
        // The frame count is read when the callback runs, not when Note is called, so the text
        // shows the actual moment of the call.
        return [this, what] { notes.push_back(what + "@" + std::to_string(platform::Time::FrameCount())); };
    }

    // Members are initialised in this order, so the host exists before the object and its
    // component are created.
    platform::Host host;
    SceneObject& object = SceneObject::Create("Panel");
    Anchor& anchor = object.AddComponent<Anchor>();
    std::vector<std::string> notes;
};

}  // namespace

TEST_F(DelayedCallsTest, ADelayedCallWaitsGameOrRealSecondsAndNoneAtAllWithoutDelay) {
    struct Case {
        float delay;
        bool realTime;
        const char* expected;  // the frame it ran in; frame 0 is inside the call
    };
    // The time scale is 0.5: one second of game time takes 120 frames of 1/60 s, one real second 60.
    const Case cases[] = {
        {0.0f, false, "ran@0"},
        {-1.0f, true, "ran@0"},
        {1.0f, false, "ran@120"},
        {1.0f, true, "ran@60"},
    };
    host.SetTimeScale(0.5);
    // The vector gets its full size up front, because the callbacks keep pointers to its elements
    // and growth would move them.
    std::vector<std::vector<std::string>> ran(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& behaviour = SceneObject::Create("Holder").AddComponent<Anchor>();
        auto* log = &ran[i];
        SceneBehaviourExtensions::ExecuteWithDelay(
            behaviour, cases[i].delay, [log] { log->push_back("ran@" + std::to_string(platform::Time::FrameCount())); },
            cases[i].realTime);
    }
    // 130 frames go past the longest wait of 120, so a call that came late or ran twice would show
    // up in the comparison.
    host.StepFrames(130);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ran[i], std::vector<std::string>{cases[i].expected})
            << cases[i].delay << (cases[i].realTime ? " real" : " game");
    }
}

TEST_F(DelayedCallsTest, AConditionalCallRunsOnceTheConditionHolds) {
    bool ready = true;
    SceneBehaviourExtensions::Wait(
        anchor, [&] { return ready; }, Note("at once"));
    EXPECT_EQ(notes, std::vector<std::string>{"at once@0"}) << "a condition that holds runs inside the call";

    // Frames 1 to 3 see a false condition and frame 4 is the first to see it true, hence
    // "later@4". The two frames after that show that the call does not repeat.
    ready = false;
    SceneBehaviourExtensions::Wait(
        anchor, [&] { return ready; }, Note("later"));
    host.StepFrames(3);
    ready = true;
    host.StepFrames(3);
    EXPECT_EQ(notes, (std::vector<std::string>{"at once@0", "later@4"}));
}

TEST_F(DelayedCallsTest, CallsEndWithTheirComponentWithoutRunning) {
    bool ready = false;
    SceneBehaviourExtensions::Wait(
        anchor, [&] { return ready; }, Note("after destroy"));
    // A delay of 0.1 s is about six frames of 1/60 s, so the 20 frames stepped below would be
    // ample for it to run.
    SceneBehaviourExtensions::ExecuteWithDelay(anchor, 0.1f, Note("delayed"));
    host.StepFrames(1);
    // The condition turns true before the destroy, so the waiting call would be due in the very
    // frame in which its object goes away.
    ready = true;
    object.Destroy();  // this frame's routines still run, but the object is on its way out
    host.StepFrames(20);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(notes.empty()) << notes.front();

    SceneObject& other = SceneObject::Create("Other");
    auto& disabled = other.AddComponent<Anchor>();
    SceneBehaviourExtensions::ExecuteWithDelay(disabled, 0.1f, Note("disabled"));
    disabled.SetEnabled(false);
    host.StepFrames(20);
    EXPECT_TRUE(notes.empty()) << "disabling stops the routines";
}

TEST_F(DelayedCallsTest, ShortcutsAreNullSafe) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    // The second argument is what gets destroyed, and the component only lends its method. A null
    // target is ignored.
    SceneBehaviourExtensions::ForceDestroy(anchor, &doomed);
    SceneBehaviourExtensions::ForceDestroy(anchor, nullptr);
    EXPECT_TRUE(doomed.IsDestroyPending());
    EXPECT_FALSE(anchor.IsDestroyPending());

    platform::Ref<platform::Component> ref(&anchor);
    EXPECT_FALSE(SceneBehaviourExtensions::IsDestroyed(ref));
    // Asking for the RectTransform does not create one: the result stays null until
    // RectTransform::Of has been called for the object.
    EXPECT_EQ(SceneBehaviourExtensions::GetRectTransform(anchor), nullptr);
    auto& rect = platform::RectTransform::Of(object);
    EXPECT_EQ(SceneBehaviourExtensions::GetRectTransform(anchor), &rect);
    object.Destroy();
    // Destroy only marks the object, so a frame has to pass before the reference reads as
    // destroyed.
    host.StepFrames(1);
    EXPECT_TRUE(SceneBehaviourExtensions::IsDestroyed(ref));
    EXPECT_TRUE(SceneBehaviourExtensions::IsDestroyed(nullptr));
}

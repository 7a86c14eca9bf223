/*
 * Runs animators frame by frame in a real Host and checks their states, blends, clip events,
 * overrides and parameters. The controllers are JSON files written to a temporary folder; a
 * library reading that folder is made current, and the animator loads them from it by name. An
 * event log on the animated object notes each event with its frame number. Most tests set a
 * parameter, step to a numbered update and look at the state. A state entered in update n stands
 * at time 0 there, so "k frames in" means update n + k, while the default state has already
 * advanced by one frame in update 1.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/AnimationEventTarget.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/anim/AnimatorOverrideController.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/TemporaryFolder.h"

using namespace platform;
using platform::testing::TemporaryFolder;

namespace {

// Lengths and event times are chosen so that no crossing falls on a frame boundary (frames are 1/60 s): each event
// or exit time is passed in the middle of one frame, which the tests name.
constexpr const char* kRunner = R"({
  "parameters": [
    {"name": "Close", "type": "trigger"},
    {"name": "Move", "type": "float"},
    {"name": "Lane", "type": "int", "default": 0},
    {"name": "OnAir", "type": "bool"},
    {"name": "Stop", "type": "bool"}
  ],
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true,
     "events": [{"time": 0.7583, "function": "Tick", "int": 2}, {"time": 0.2583, "function": "Tick", "int": 1}]},
    {"name": "Close", "length": 0.5, "events": [{"time": 0.46, "function": "Closed", "string": "menu"}]},
    {"name": "Run", "length": 0.41, "loop": true},
    {"name": "Jump", "length": 0.61, "events": [{"time": 0.61, "function": "Landed"}]},
    {"name": "Side", "length": 1.0, "loop": true},
    {"name": "Blink", "length": 2.0, "loop": true}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "clip": "Idle", "transitions": [
         {"to": "Close", "conditions": [{"parameter": "Close"}]},
         {"to": "Run", "conditions": [{"parameter": "Move", "mode": "greater", "threshold": 0.5}]},
         {"to": "Side", "conditions": [{"parameter": "Lane", "mode": "equals", "threshold": 2}]}]},
       {"name": "Close", "clip": "Close", "transitions": [{"to": "Idle", "exitTime": 0.95}]},
       {"name": "Run", "clip": "Run", "transitions": [
         {"to": "Idle", "exitTime": 0.5, "conditions": [{"parameter": "Stop"}]},
         {"to": "Idle", "duration": 0.2583, "conditions": [{"parameter": "Move", "mode": "less", "threshold": 0.1}]}]},
       {"name": "Jump", "clip": "Jump", "transitions": [
         {"to": "Idle", "exitTime": 1, "conditions": [{"parameter": "OnAir", "mode": "ifNot"}]}]},
       {"name": "Side", "clip": "Side"}
     ],
     "anyState": [{"to": "Jump", "canTransitionToSelf": false, "conditions": [{"parameter": "OnAir"}]}]},
    {"name": "Face", "weight": 0.5, "states": [{"name": "Blink", "clip": "Blink"}]}
  ]
})";

// One received event together with the frame it came in. The values are copies, so they can be
// read after the handler has returned.
struct Fired {
    int64_t frame;
    std::string function;
    int intParameter;
    std::string stringParameter;
};

// Writes down every animation event it receives, with the frame it came in.
class EventLog : public Behaviour, public AnimationEventTarget {
public:
    // The three names are the functions used by the clips of kRunner. An event is written down
    // before the hook runs, so it counts as received even when the hook throws or moves the
    // animator.
    explicit EventLog(std::vector<Fired>* fired) : _fired(fired) {
        for (const char* name : {"Tick", "Closed", "Landed"})
            OnAnimationEvent(name, [this](const AnimationEvent& e) {
                _fired->push_back({Time::FrameCount(), e.functionName, e.intParameter, e.stringParameter});
                if (inside) inside(e);
            });
    }
    // Optional hook with which a test acts from within an event; when left empty, events are only
    // recorded.
    std::function<void(const AnimationEvent&)> inside;

private:
    // Not owned: the list belongs to the test and has to outlive this component.
    std::vector<Fired>* _fired;
};

class AnimatorTest : public ::testing::Test {
protected:
    // The order matters: the controller file must be on disk and the library current before
    // LoadController looks for "runner". The log sits on the same object as the animator, because
    // that is where events are delivered.
    void SetUp() override {
        Write("runner", kRunner);
        AnimatorControllerLibrary::SetCurrent(&_library);
        _object = &SceneObject::Create("Runner");
        _animator = &_object->AddComponent<Animator>();
        _events = &_object->AddComponent<EventLog>(&_fired);
        ASSERT_TRUE(_animator->LoadController("runner"));
    }

    // Creating the folder again is harmless, so a test may write several controllers. The file is
    // closed at the end of the last statement and can be loaded at once.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(_folder / "animators");
        std::ofstream(_folder / "animators" / (name + ".json")) << text;
    }
    std::string State(int layer = 0) { return _animator->GetCurrentAnimatorStateInfo(layer).name; }
    // Frames until the animator has made `updates` updates in all (its first is in frame 1).
    void StepTo(int64_t updates) { _host.StepFrames(updates - Time::FrameCount()); }
    // Gives the frames in the order the events arrived, so comparing the lists checks number,
    // timing and order together.
    std::vector<int64_t> FramesOf(const std::string& function) const {
        std::vector<int64_t> frames;
        for (const Fired& f : _fired)
            if (f.function == function) frames.push_back(f.frame);
        return frames;
    }

    // The order of the members matters. The library is built from the folder's path, and as
    // destruction runs backwards, the host goes while the library and the list of fired events
    // still exist.
    TemporaryFolder _folder;
    AnimatorControllerLibrary _library{ContentFolder(_folder.Path())};
    std::vector<Fired> _fired;
    Host _host;
    SceneObject* _object = nullptr;
    Animator* _animator = nullptr;
    EventLog* _events = nullptr;
};

TEST_F(AnimatorTest, ATriggerStartsItsTransitionOnceAndIsConsumed) {
    StepTo(3);
    EXPECT_EQ(State(), "Idle");
    _animator->SetTrigger("Close");
    // Setting a trigger changes no state by itself; it stays set until an update uses it for a
    // transition.
    EXPECT_TRUE(_animator->IsTriggerSet("Close"));
    StepTo(4);
    EXPECT_EQ(State(), "Close");
    EXPECT_FALSE(_animator->IsTriggerSet("Close"));
    // The update that takes the transition leaves the new state at its start, and its clock begins
    // to move in the next one.
    EXPECT_FLOAT_EQ(_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    EXPECT_FLOAT_EQ(_animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);
    // Exit time 0.95 of a 0.5 s clip is passed 28.5 frames in; the event at 0.46 s 27.6 frames in.
    StepTo(4 + 28);
    // After 28 frames the clip stands at 0.4667 s, which is 0.933 of its length: past the event at
    // 0.46 s, but short of the exit time 0.95. One frame later it is at 0.967 and the state is
    // left.
    EXPECT_EQ(State(), "Close");
    EXPECT_TRUE(FramesOf("Closed") == std::vector<int64_t>{4 + 28});
    StepTo(4 + 29);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(_fired.back().stringParameter, "menu");
    // The trigger was used up: back in Idle nothing leads to Close again.
    StepTo(40);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ParameterConditionsChooseTheTransition) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    // "greater" is strict: 0.5 is exactly representable as a float, so the second case really sits
    // on the threshold and must stay in Idle.
    const Case cases[] = {
        {"float above the threshold", [](Animator& a) { a.SetFloat("Move", 0.6f); }, "Run"},
        {"float at the threshold", [](Animator& a) { a.SetFloat("Move", 0.5f); }, "Idle"},
        {"int equal", [](Animator& a) { a.SetInteger("Lane", 2); }, "Side"},
        {"int not equal", [](Animator& a) { a.SetInteger("Lane", 3); }, "Idle"},
        {"bool by id, any state", [](Animator& a) { a.SetBool(Animator::StringToHash("OnAir"), true); }, "Jump"},
        {"nothing set", [](Animator&) {}, "Idle"},
    };
    for (const Case& c : cases) {
        // Puts the layers in their default states and the parameters at their defaults. Without it
        // a case would start in the state, and with the parameters, that the one before it left
        // behind.
        _animator->Rebind();
        c.set(*_animator);
        // One update is enough because these transitions state no duration, so the state changes
        // in the same update that finds the condition met.
        _host.StepFrames(1);
        EXPECT_EQ(State(), c.expected) << c.what;
    }
}

TEST_F(AnimatorTest, AnExitTimeBelowOneWaitsForTheNextPassOverIt) {
    // Enters Run, and also keeps it from leaving through its other transition, which needs Move
    // below 0.1.
    _animator->SetFloat("Move", 1);
    StepTo(1);
    ASSERT_EQ(State(), "Run");
    // A 0.41 s clip advances 1/24.6 a frame: 0.5 is passed in update 13 after entering, 1.5 in update 37.
    StepTo(1 + 15);
    // By now the clip stands at 15 / 24.6 = 0.61, so the first pass over 0.5 has gone by without
    // Stop. Setting it late must not let the state leave at once.
    _animator->SetBool("Stop", true);
    StepTo(1 + 36);
    EXPECT_EQ(State(), "Run");
    // Normalised time keeps counting over the loops instead of wrapping: 36 / 24.6 = 1.463. The
    // next update reaches 1.504 and so passes 1.5.
    EXPECT_GT(_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.45f);
    StepTo(1 + 37);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartItsOwnStateAndAnExitTimeOfOneWaitsForTheEnd) {
    _animator->SetBool("OnAir", true);
    StepTo(1);
    ASSERT_EQ(State(), "Jump");
    StepTo(12);
    // Jump was entered in update 1, so 11 frames have run. Had the any-state transition been taken
    // again in each update, the time would still be near 0 and not 0.30.
    float time = _animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_NEAR(time, 11 / 60.0 / 0.61, 1e-4) << "the jump restarted while OnAir stayed set";
    // Fulfils the condition for leaving Jump, but the exit time of 1 still holds it back until the
    // clip has ended.
    _animator->SetBool("OnAir", false);
    // The 0.61 s clip ends 36.6 frames in: the end event and the exit time come in update 37.
    StepTo(1 + 36);
    EXPECT_EQ(State(), "Jump");
    EXPECT_TRUE(FramesOf("Landed").empty());
    StepTo(1 + 37);
    EXPECT_EQ(State(), "Idle");
    // The event lies at the very end of the clip and fires in the same update that leaves the
    // state, so the transition must not swallow it.
    EXPECT_TRUE(FramesOf("Landed") == std::vector<int64_t>{1 + 37});
}

TEST_F(AnimatorTest, ACrossFadeReportsBothStatesUntilItsDurationHasPassed) {
    _animator->SetFloat("Move", 1);
    StepTo(1);
    // Run goes to Idle once Move is below 0.1. This transition has a duration, so both states take
    // part until it has passed.
    _animator->SetFloat("Move", 0);
    StepTo(2);
    ASSERT_TRUE(_animator->IsInTransition(0));
    // The state being left stays the current one during the blend, and the state being entered is
    // reported as the next.
    EXPECT_EQ(State(), "Run");
    EXPECT_EQ(_animator->GetNextAnimatorStateInfo(0).name, "Idle");
    // 0.2583 s of blend ends 15.5 frames in; 6 frames in the weights stand at 0.1 / 0.2583.
    StepTo(8);
    auto current = _animator->GetCurrentAnimatorClipInfo(0);
    auto next = _animator->GetNextAnimatorClipInfo(0);
    ASSERT_EQ(current.size(), 1u);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(current[0].clip->Name(), "Run");
    EXPECT_EQ(next[0].clip->Name(), "Idle");
    // 0.1 / 0.2583 is 0.387, so Run has fallen to 0.613 while Idle has risen to 0.387. The two
    // weights add up to 1.
    EXPECT_NEAR(current[0].weight, 1 - 0.1 / 0.2583, 1e-3);
    EXPECT_NEAR(next[0].weight, 0.1 / 0.2583, 1e-3);
    // 15 frames are 0.25 s, just short of the 0.2583 s, and 16 frames are 0.2667 s.
    StepTo(2 + 15);
    EXPECT_TRUE(_animator->IsInTransition(0));
    StepTo(2 + 16);
    EXPECT_FALSE(_animator->IsInTransition(0));
    EXPECT_EQ(State(), "Idle");
    // Idle has been playing since the blend began. It therefore stands at 16 frames when it
    // becomes the current state, not at 0.
    EXPECT_NEAR(_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 16 / 60.0, 1e-4);
    EXPECT_TRUE(_animator->GetNextAnimatorClipInfo(0).empty());
}

TEST_F(AnimatorTest, EventsFireOnceInTheFrameThatPassesTheirTime) {
    // Idle loops every second with events at 0.2583 s (15.5 frames) and 0.7583 s (45.5 frames).
    StepTo(130);
    // The crossings at 15.5 and 45.5 frames fall into updates 16 and 46, and each further loop
    // adds 60.
    EXPECT_TRUE(FramesOf("Tick") == (std::vector<int64_t>{16, 46, 76, 106}));
    ASSERT_EQ(_fired.size(), 4u);
    // kRunner lists the later event first. The one at 0.2583 s still fires first, so the order
    // follows the times and not the file.
    EXPECT_EQ(_fired[0].intParameter, 1);
    EXPECT_EQ(_fired[1].intParameter, 2);
}

TEST_F(AnimatorTest, AFrameThatStepsOverSeveralLoopsFiresEveryPassInTimeOrder) {
    // At 150 times speed one frame is 2.5 s of clip: the first frame passes 0.2583, 0.7583, 1.2583, 1.7583 and
    // 2.2583; the second the five times after those.
    _animator->SetSpeed(150);
    StepTo(1);
    ASSERT_EQ(_fired.size(), 5u);
    for (size_t i = 0; i < _fired.size(); ++i) EXPECT_EQ(_fired[i].intParameter, i % 2 == 0 ? 1 : 2) << i;
    StepTo(2);
    ASSERT_EQ(_fired.size(), 10u);
    // The second frame covers 2.5 s to 5 s and passes 2.7583, 3.2583, 3.7583, 4.2583 and 4.7583.
    // It therefore both begins and ends with the event whose int is 2.
    EXPECT_EQ(_fired[5].intParameter, 2);
    EXPECT_EQ(_fired[9].intParameter, 2);
}

TEST_F(AnimatorTest, AnUnscaledAnimatorRunsWhileTheTimeScaleIsZero) {
    // A second animator next to the fixture's own, which stays on scaled time and shows that the
    // zero time scale really stops it.
    SceneObject& menu = SceneObject::Create("Menu");
    std::vector<Fired> menuFired;
    auto& unscaled = menu.AddComponent<Animator>();
    menu.AddComponent<EventLog>(&menuFired);
    ASSERT_TRUE(unscaled.LoadController("runner"));
    unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    _host.SetTimeScale(0);
    // Frames are still counted at a time scale of zero, so stepping to a numbered update works as
    // usual.
    StepTo(50);
    EXPECT_TRUE(_fired.empty());
    EXPECT_FLOAT_EQ(_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    std::vector<int64_t> frames;
    for (const Fired& f : menuFired) frames.push_back(f.frame);
    EXPECT_TRUE(frames == (std::vector<int64_t>{16, 46}));
    EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 50 / 60.0, 1e-4);
}

TEST_F(AnimatorTest, AnOverrideClipPlaysInPlaceOfTheOriginalWithItsLengthAndEvents) {
    auto overrides = std::make_shared<AnimatorOverrideController>(_animator->RuntimeController());
    // Counts the clips of the controller that can be replaced, not those that have been: nothing
    // is overridden yet.
    EXPECT_EQ(overrides->OverridesCount(), 6);
    auto quickClose = std::make_shared<AnimationClip>("QuickClose", 0.25f, false,
                                                      std::vector<AnimationEvent>{{0.11f, "Closed", "quick", 0, 0}});
    overrides->SetOverride("Close", quickClose);
    // No clip has this name, so the entry is dropped: the list of pairs further down still has
    // six.
    overrides->SetOverride("Missing", quickClose);
    EXPECT_EQ(overrides->GetOverride("Close"), quickClose);
    EXPECT_EQ(overrides->GetOverride("Run"), nullptr);
    _animator->SetRuntimeController(overrides);

    _animator->SetTrigger("Close");
    StepTo(1);
    ASSERT_EQ(State(), "Close");
    auto clips = _animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    // Compares the pointers: the animator must report the replacement clip itself, while the state
    // keeps its own name.
    EXPECT_EQ(clips[0].clip, quickClose);
    EXPECT_FLOAT_EQ(_animator->GetCurrentAnimatorStateInfo(0).length, 0.25f);
    // The override's event at 0.11 s comes 6.6 frames in, its exit time 0.95 of 0.25 s 14.25 frames in.
    StepTo(1 + 14);
    // The exit time of the state is a fraction, so it moves with the shorter clip: 0.95 of 0.25 s
    // instead of 0.95 of 0.5 s. After 14 frames the clip is at 0.933, after 15 at 1.
    EXPECT_EQ(State(), "Close");
    EXPECT_TRUE(FramesOf("Closed") == std::vector<int64_t>{1 + 7});
    EXPECT_EQ(_fired.back().stringParameter, "quick");
    StepTo(1 + 15);
    EXPECT_EQ(State(), "Idle");

    // Taking the override back out mid-play keeps the normalised time and restores the original.
    std::vector<AnimationClipPair> pairs;
    overrides->GetOverrides(pairs);
    ASSERT_EQ(pairs.size(), 6u);
    // The pairs follow the order of the clips in the controller file, where Close is the second.
    EXPECT_EQ(pairs[1].first->Name(), "Close");
    EXPECT_EQ(pairs[1].second, quickClose);
    // This changes only the test's own list. The controller follows when the list is applied, and
    // a pair without a second clip removes the override.
    pairs[1].second = nullptr;
    overrides->ApplyOverrides(pairs);
    EXPECT_EQ(overrides->GetOverride("Close"), nullptr);
    EXPECT_EQ(overrides->AnimationClips()[1]->Name(), "Close");
}

TEST_F(AnimatorTest, AnOverrideSetWhileTheAnimatorRunsIsTheClipItsNextStepPlays) {
    auto overrides = std::make_shared<AnimatorOverrideController>(_animator->RuntimeController());
    _animator->SetRuntimeController(overrides);
    StepTo(1);  // stepped with the original clips
    auto quickClose = std::make_shared<AnimationClip>("QuickClose", 0.25f, false,
                                                      std::vector<AnimationEvent>{{0.11f, "Closed", "quick", 0, 0}});
    // The override goes into the controller the animator already runs, without setting that
    // controller again. The animator has to notice the change by itself at its next step.
    overrides->SetOverride("Close", quickClose);
    _animator->SetTrigger("Close");
    StepTo(2);
    ASSERT_EQ(State(), "Close");
    StepTo(2 + 15);
    // The event at 0.11 s falls 6.6 frames after entering Close in update 2. The exit time falls
    // 14.25 frames after, so update 17 is back in Idle.
    EXPECT_TRUE(FramesOf("Closed") == std::vector<int64_t>{2 + 7});
    EXPECT_EQ(State(), "Idle");

    // Taken out again, the original plays the next time.
    overrides->SetOverride("Close", nullptr);
    _animator->SetTrigger("Close");
    StepTo(2 + 16);
    // The trigger was set after update 17, so Close is entered again in update 18, this time with
    // the original clip and its event 27.6 frames in.
    ASSERT_EQ(State(), "Close");
    StepTo(2 + 16 + 28);
    EXPECT_TRUE(FramesOf("Closed") == (std::vector<int64_t>{2 + 7, 2 + 16 + 28})) << "the original's 0.46 s of 0.5";
    EXPECT_EQ(_fired.back().stringParameter, "menu");
}

TEST_F(AnimatorTest, PlayRebindAndDisablingPutLayersWhereAsked) {
    // Play works at once; the state can be read back without stepping the host.
    _animator->Play("Run", 0, 0.5f);
    EXPECT_EQ(State(), "Run");
    EXPECT_FLOAT_EQ(_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    _animator->SetFloat("Move", 1);  // keeps Run from blending back to Idle
    StepTo(3);
    float time = _animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // Given no time, Play on the state that is already playing changes nothing. With a time, as in
    // the first call, it jumps there.
    _animator->Play("Run");
    EXPECT_FLOAT_EQ(_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, time) << "a playing state goes on";
    // A state can be named by itself or with its layer in front.
    _animator->Play("Base Layer.Side");
    EXPECT_EQ(State(), "Side");
    EXPECT_TRUE(_animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Side"));
    // Layer -1 leaves it to the animator to find the state. Blink exists only in the Face layer,
    // so layer 1 moves.
    _animator->Play(Animator::StringToHash("Blink"), -1, 0.25f);
    EXPECT_FLOAT_EQ(_animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);

    EXPECT_FLOAT_EQ(_animator->GetLayerWeight(1), 0.5f);
    // Weights are limited to 1 at the top, so 3 is stored as 1.
    _animator->SetLayerWeight(1, 3);
    EXPECT_FLOAT_EQ(_animator->GetLayerWeight(1), 1);
    EXPECT_EQ(_animator->GetLayerIndex("Face"), 1);

    // Brings back everything changed above: the default state, the parameter defaults and the
    // layer weight of 0.5 from the controller file.
    _animator->Rebind();
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(_animator->GetFloat("Move"), 0);
    EXPECT_FLOAT_EQ(_animator->GetLayerWeight(1), 0.5f);

    _animator->Play("Side");
    // With this set, switching the component off and on leaves the layer where it was.
    _animator->SetKeepStateOnDisable(true);
    _animator->SetEnabled(false);
    _animator->SetEnabled(true);
    EXPECT_EQ(State(), "Side");
    _animator->SetKeepStateOnDisable(false);
    // Deactivating the whole object counts as disabling the animator too. As the state is no
    // longer kept, it returns in the default state.
    _object->SetActive(false);
    _object->SetActive(true);
    EXPECT_EQ(State(), "Idle");

    LogCapture log;
    // An unknown state or layer is only warned about, and the layer stays where it was.
    _animator->Play("Nowhere");
    _animator->Play("Idle", 7);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(log.Contains("no state 'Nowhere'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("no layer 7", LogLevel::Warning));
}

TEST_F(AnimatorTest, AHandlerThatMovesTheLayerEndsItsRemainingEventsOfTheFrame) {
    // The handler runs in the middle of the animator's update and moves the very layer whose
    // events are being fired.
    _events->inside = [this](const AnimationEvent& e) {
        if (e.intParameter == 1) _animator->Play("Side");
    };
    _animator->SetSpeed(150);  // one frame passes both Tick events
    StepTo(1);
    // The frame passes five Tick events, but the first one leads away from Idle. The other four
    // belong to a state no longer playing and are dropped.
    ASSERT_EQ(_fired.size(), 1u);
    EXPECT_EQ(State(), "Side");
}

TEST_F(AnimatorTest, HandlerFaultsAndEventsWithoutReceiverAreLoggedAndTheFrameGoesOn) {
    _events->inside = [](const AnimationEvent& e) {
        if (e.intParameter == 1) throw std::runtime_error("tick failed");
    };
    // An object with an animator but no behaviour that takes events, so its Tick events find no
    // receiver.
    SceneObject& bare = SceneObject::Create("Bare");
    auto& lonely = bare.AddComponent<Animator>();
    ASSERT_TRUE(lonely.LoadController("runner"));
    LogCapture log;
    StepTo(50);
    EXPECT_TRUE(log.Contains("Runner: tick failed", LogLevel::Error));
    // Both passes, in updates 16 and 46, were recorded although the first handler threw, so an
    // exception costs neither the later events nor the frame.
    EXPECT_EQ(FramesOf("Tick").size(), 2u);
    // The warning comes once for each event that finds no receiver; a repeat is not left out.
    EXPECT_EQ(log.Count("Bare: animation event 'Tick' has no receiver", LogLevel::Warning), 2u);

    // A disabled behaviour is not offered events.
    _events->SetEnabled(false);
    // Empties the log so that the check below sees only what happens after the behaviour was
    // disabled. The third Tick comes in update 76, within the 80 stepped.
    log.Clear();
    StepTo(80);
    EXPECT_EQ(FramesOf("Tick").size(), 2u);
    EXPECT_TRUE(log.Contains("Runner: animation event 'Tick' has no receiver", LogLevel::Warning));
}

TEST_F(AnimatorTest, ParametersOfAnotherTypeOrMissingAreRefusedWithAWarning) {
    LogCapture log;
    // Lane is an int, and a value of another type is refused instead of converted: it is still 0
    // afterwards.
    _animator->SetFloat("Lane", 3);
    _animator->SetTrigger("Missing");
    // Parameters can be addressed by the hash of their name. For an unknown hash there is no name
    // to show, so the warning gives the number.
    _animator->SetBool(12345, true);
    EXPECT_EQ(_animator->GetInteger("Lane"), 0);
    EXPECT_FALSE(_animator->GetBool("Missing"));
    EXPECT_TRUE(log.Contains("parameter 'Lane' is a int, not a float", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("parameter 'Missing' does not exist", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("parameter #12345 does not exist", LogLevel::Warning));
    // Still the five from kRunner: setting an unknown parameter does not create it.
    EXPECT_EQ(_animator->ParameterCount(), 5);

    SceneObject& empty = SceneObject::Create("Empty");
    // An animator that was never given a controller must take every call below: queries give empty
    // or zero results, and setting or playing something is at most warned about.
    auto& none = empty.AddComponent<Animator>();
    none.SetTrigger("Close");
    none.Play("Idle");
    EXPECT_TRUE(none.GetCurrentAnimatorClipInfo(0).empty());
    EXPECT_EQ(none.LayerCount(), 0);
    EXPECT_TRUE(log.Contains("Empty: the animator runs no controller", LogLevel::Warning));
    // Updating such an animator must not fail either.
    _host.StepFrames(2);
}

TEST_F(AnimatorTest, ControllersAreReadOnceAndFaultyFilesAreRefusedNamingTheFault) {
    // Loading the same name again gives the same object, so animators share one controller.
    EXPECT_EQ(_library.Load("runner"), _animator->RuntimeController());
    struct Case {
        const char* name;
        const char* text;
        const char* fault;
    };
    // The second text is a piece of the logged error, enough to show that it names the place or
    // the faulty entry. A null text means that no file is written for the case.
    const Case cases[] = {
        {"not-json", "{", "animator controller 'not-json'"},
        {"no-states", R"({"layers": [{"name": "L"}]})", "layer 'L': the layer has no states"},
        {"bad-state", R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})",
         "layers[0].states[0].transitions[0].to: names no state 'B'"},
        {"bad-clip", R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "X"}]}]})", "names no clip 'X'"},
        {"zero-length", R"({"clips": [{"name": "X", "length": 0}]})", "the length must be a positive"},
        {"late-event", R"({"clips": [{"name": "X", "length": 1, "events": [{"time": 2, "function": "F"}]}]})",
         "lies outside the clip"},
        {"bad-mode",
         R"({"parameters": [{"name": "B", "type": "bool"}], "layers": [{"name": "L", "states": [{"name": "A",
            "transitions": [{"to": "A", "conditions": [{"parameter": "B", "mode": "greater"}]}]}]}]})",
         "the condition on 'B' does not suit its type"},
        {"twice", R"({"parameters": [{"name": "P"}, {"name": "P"}]})", "parameter 'P' is declared twice"},
        {"bad-type", R"({"parameters": [{"name": "P", "type": "colour"}]})", "parameters[0].type"},
        {"missing", nullptr, "animator controller 'missing'"},
        {"../escape", nullptr, "animator controller '../escape'"},
    };
    // A valid controller next to animators/ is still out of reach of names.
    std::ofstream(_folder / "escape.json") << R"({"layers": [{"name": "L", "states": [{"name": "A"}]}]})";
    for (const Case& c : cases) {
        // For "missing" there is no file at all. For "../escape" a valid one exists one folder up,
        // so only the name can be the reason for refusing it.
        if (c.text) Write(c.name, c.text);
        // A new capture for each case, so an error logged for an earlier one cannot satisfy this
        // check.
        LogCapture log;
        EXPECT_EQ(_library.Load(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.fault, LogLevel::Error)) << c.name;
    }
    // A fault is not kept: once the file is mended it loads.
    Write("not-json", R"({"layers": [{"name": "L", "states": [{"name": "A"}]}]})");
    // Uses a name that failed in the table above, so a remembered failure would show up here as a
    // null.
    auto mended = _library.Load("not-json");
    ASSERT_NE(mended, nullptr);
    _animator->SetRuntimeController(mended);
    EXPECT_FLOAT_EQ(_animator->GetCurrentAnimatorStateInfo(0).length, 1) << "a state without clip lasts 1 s";
}

}  // namespace

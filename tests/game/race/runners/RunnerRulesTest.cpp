/*
 * Drives a runner along small tracks built from boxes and checks which states it enters, in what
 * order, and with what values. Each table row supplies a track, a start, a step count, the
 * expected states and a check; one loop builds a fresh world per row, records changes through the
 * driver's afterStep hook, then passes the recording to the check. The recording is seeded before
 * the first step, because the hook compares with its last element. A second test starts its runner
 * by hand, since there the order of pad contact and start is the point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/race/runners/TyrolienneBehaviour.h"
#include "game/race/track/BoostBehaviour.h"
#include "platform/anim/Animator.h"
#include "tests/game/race/RaceSupport.h"

using namespace platform;
using namespace racetest;

namespace {

// The runner as it was on the physics step it entered a state.
struct Entry {
    // Snapshot fills these fields by position, so a reordered or inserted field needs the same
    // change there.
    PlayerState state;
    glm::vec3 position;
    float speed;
    float xMin;
    float xMax;
    float drag;
    bool gravity;
    bool wallRunRight;
    bool jumpEffect7;
};

// Filled after each physics step. The two lists grow only on a change, so their sizes count
// changes and not steps.
struct Notes {
    std::vector<Entry> entries;
    std::vector<float> speeds;  // each new speed, the start speed first
    bool attacked = false;      // a glass pane ahead was attacked
    float fastestZ = 0;
    // It stays -1 when the speed never changes, so a check for at least 1 also fails if no boost
    // came.
    float jumpOverFloat = -1;  // "Jump Over Float" at the first boost

    std::vector<PlayerState> Path() const {
        std::vector<PlayerState> path;
        for (const Entry& entry : entries) path.push_back(entry.state);
        return path;
    }
};

// Reads everything in one go after a step, so the values of an entry belong together. Effect slot
// 7 counts as not playing when the effect list is too short to have it.
Entry Snapshot(PlayerBehaviour& runner) {
    auto* body = runner.GetComponent<Rigidbody>();
    auto* animator = runner.PlayerVisual()->GetComponent<Animator>();
    auto& effects = RunnerField<std::vector<Ref<ParticleSystem>>>(runner, "_particleSystems");
    return {runner.CurrentState(),
            runner.GetTransform().Position(),
            runner.CurrentSpeed(),
            RunnerField<float>(runner, "_xMin"),
            RunnerField<float>(runner, "_xMax"),
            body->Drag(),
            body->UseGravity(),
            animator->GetBool(PlayerBehaviour::kWallRunR),
            effects.size() > 7 && effects[7]->IsPlaying()};
}

// The pad reaches 0.25 to either side of z and from y = 0 to 0.2. Each call makes a new object, so
// several pads in a row count as different boost sources.
SceneObject& Pad(RaceWorld& world, float z, BoostType type = BoostType::WALL_BOOST) {
    SceneObject& pad = world.Box("pad", glm::vec3(0, 0.1f, z), glm::vec3(4, 0.2f, 0.5f), kPadLayer, true);
    pad.AddComponent<BoostBehaviour>().SetBoostType(type);
    return pad;
}

struct RuleCase {
    const char* name;
    std::function<void(RaceWorld&)> track;
    glm::vec3 start;
    int steps;
    // The first element is the state before any step. Neighbours always differ, because staying in
    // a state adds no entry.
    std::vector<PlayerState> path;  // the states entered, in order
    std::function<void(RaceWorld&, PlayerBehaviour&, const Notes&)> check;
    // Runs after each physics step's update (steering input, say).
    std::function<void(PlayerBehaviour&)> eachStep = nullptr;
};

using S = PlayerState;

// The ASSERT on a list's size at the head of a check leaves that lambda before a short list is
// indexed.
const RuleCase kCases[] = {
    {"a floor: straight on at the start speed, within the default bounds",
     [](RaceWorld& w) { w.Floor(-10, 110); },
     {0, 0.5f, 0},
     60,
     {S::RUNNING},
     [](RaceWorld&, PlayerBehaviour& runner, const Notes&) {
         EXPECT_FLOAT_EQ(runner.CurrentSpeed(), 4);
         EXPECT_NEAR(runner.GetComponent<Rigidbody>()->Velocity().z, 4, 0.2f);  // less the floor's friction
         EXPECT_NEAR(runner.GetTransform().Position().y, 0.5f, 0.05f);
         EXPECT_FLOAT_EQ(RunnerField<float>(runner, "_xMax"), 10);
         EXPECT_FLOAT_EQ(RunnerField<float>(runner, "_xMin"), -10);
     }},
    {"a wall ahead: a jump 6.5 before it, a climb that ends the boost, then on over its top and down again",
     [](RaceWorld& w) {
         w.Floor(-10, 110);
         w.Box("wall", glm::vec3(0, 4, 11), glm::vec3(20, 8, 6), kGround);
         // The pad lies well before the jump point, so the runner jumps at 4.8 and the climb has a
         // boost to end.
         Pad(w, 0.8f);
     },
     {0, 0.5f, 0},
     400,
     {S::RUNNING, S::JUMPING, S::CLIMBING, S::RUNNING, S::JUMPING, S::RUNNING},
     [](RaceWorld&, PlayerBehaviour&, const Notes& notes) {
         ASSERT_EQ(notes.entries.size(), 6u);
         // The jump is due at 8 - 6.5 = 1.5. At 4.8 and 0.02 s a step the runner covers about
         // 0.096, so the first step past that point falls between 1.5 and 1.6.
         EXPECT_NEAR(notes.entries[1].position.z, 1.55f, 0.06f);  // the wall face is at z = 8
         EXPECT_FLOAT_EQ(notes.entries[1].speed, 4.8f);
         EXPECT_FLOAT_EQ(notes.entries[2].speed, 4);
         // The runner's position is 0.5 above the ground it stands on, so on the top it is near
         // 8.5.
         EXPECT_GT(notes.entries[3].position.y, 8.4f);   // on the top (y = 8)
         EXPECT_GT(notes.entries[4].position.z, 13.4f);  // the top ends at z = 14
     }},
    {"a gap: a jump at its edge, a fall below -7, and a respawn at the spawn point at the start speed",
     [](RaceWorld& w) { w.Floor(-10, 3); },
     {0, 0.5f, 0},
     170,
     {S::RUNNING, S::JUMPING, S::RUNNING},
     [](RaceWorld&, PlayerBehaviour&, const Notes& notes) {
         ASSERT_EQ(notes.entries.size(), 3u);
         EXPECT_NEAR(notes.entries[1].position.z, 2.5f, 0.1f);  // the diagonal ray leaves the floor at z = 3
         // The entry is noted once the runner is running again, and at speed 4 each step moves it
         // 0.08, hence the wider tolerance.
         EXPECT_NEAR(notes.entries[2].position.z, 0, 0.2f);
         EXPECT_FLOAT_EQ(notes.entries[2].speed, 4);
     }},
    {"a side wall: the bound stays 0.6 from it however hard the runner steers into it",
     [](RaceWorld& w) {
         w.Floor(-10, 110);
         w.Box("side wall", glm::vec3(1.4f, 1.5f, 50), glm::vec3(1, 3, 120), kGround);
     },
     {0, 0.5f, 0},
     200,
     {S::RUNNING},
     [](RaceWorld&, PlayerBehaviour& runner, const Notes&) {
         // The wall is 1 wide around x = 1.4, so its face is at 0.9 and the bound at 0.9 - 0.6 =
         // 0.3.
         EXPECT_NEAR(RunnerField<float>(runner, "_xMax"), 0.3f, 1e-4);  // the face is at x = 0.9
         EXPECT_FLOAT_EQ(RunnerField<float>(runner, "_xMin"), -10);
         EXPECT_LE(runner.GetTransform().Position().x, 0.3f + 1e-4f);
         // The lower limit proves that the steering worked: a runner that stayed at x = 0 would
         // pass the upper one.
         EXPECT_GT(runner.GetTransform().Position().x, 0.25f);
     },
     [](PlayerBehaviour& runner) {
         // Set again after every step because a drag without a pointer decays. 0.5 is beyond the
         // 0.2 that pointer steering reaches.
         RunnerField<glm::vec3>(runner, "_movementMousePosition") = {0.5f, 0, 0};
     }},
    {"a side wall beside a jump: a run along it, and a wall jump where it ends",
     [](RaceWorld& w) {
         w.Floor(-10, 3);
         // The wall runs on to z = 10 while the floor stops at 3, so the jump at the edge has a
         // wall beside it but no ground below.
         w.Box("side wall", glm::vec3(1.1f, 0, 0), glm::vec3(1, 20, 20), kGround);
     },
     {0, 0.5f, 0},
     160,
     {S::RUNNING, S::JUMPING, S::WALL_RUNNING, S::JUMPING},
     [](RaceWorld&, PlayerBehaviour&, const Notes& notes) {
         ASSERT_EQ(notes.entries.size(), 4u);
         const Entry& along = notes.entries[2];
         EXPECT_FLOAT_EQ(along.drag, 2);
         EXPECT_TRUE(along.wallRunRight);
         // 0.6 - 0.6 = 0, which is where the runner already is, so the bound does not push it
         // sideways.
         EXPECT_NEAR(along.xMax, 0.0f, 1e-4);  // the face is at x = 0.6
         const Entry& off = notes.entries[3];
         EXPECT_NEAR(off.position.z, 9.45f, 0.1f);  // the wall ends at z = 10
         EXPECT_FLOAT_EQ(off.drag, 0.1f);
         EXPECT_FALSE(off.wallRunRight);
         EXPECT_TRUE(off.jumpEffect7);
     }},
    {"a zipline: an approach to its start, a ride at 60 to its end, a boosted jump off, a landing",
     [](RaceWorld& w) {
         w.Floor(-10, 110);
         SceneObject& line = w.Box("zipline", glm::vec3(0, 1, 2.5f), glm::vec3(1, 2, 1), kZipline, true);
         SceneObject& from = line.CreateChild("start");
         from.GetTransform().SetPosition({0, 2.5f, 3});
         SceneObject& to = line.CreateChild("end");
         to.GetTransform().SetPosition({0, 2.5f, 30});
         line.AddComponent<TyrolienneBehaviour>().SetTransfs({from, to});
     },
     {0, 0.5f, 0.2f},
     220,
     {S::RUNNING, S::JUMPING, S::RUNNING},
     [](RaceWorld&, PlayerBehaviour& runner, const Notes& notes) {
         ASSERT_EQ(notes.entries.size(), 3u);
         // The ride and the jump off share one JUMPING entry, and gravity is already off when it
         // begins.
         EXPECT_FALSE(notes.entries[1].gravity);
         // Running speed is capped at 8, so a value above 50 can only come from the ride.
         EXPECT_GT(notes.fastestZ, 50);
         const Entry& landed = notes.entries[2];
         EXPECT_GT(landed.position.z, 27.5f);
         // The boost at the ride's end, 4 × 1.2 = 4.8, is still there after the landing.
         EXPECT_FLOAT_EQ(landed.speed, 4.8f);
         EXPECT_TRUE(landed.gravity);
         EXPECT_FALSE(RunnerField<bool>(runner, "_goingToTyrolienne"));
         EXPECT_FALSE(runner.PlayerVisual()->GetComponent<Animator>()->GetBool(PlayerBehaviour::kZipline));
     }},
    {"a glass pane: an attack from 5 ahead, and the pane breaks as the runner goes through",
     [](RaceWorld& w) {
         w.Floor(-10, 110);
         SceneObject& pane = w.Box("pane", glm::vec3(0, 1, 6), glm::vec3(4, 2, 0.2f), kGlass, true);
         // Starts disabled, so finding it enabled at the end shows that the break switched it on.
         pane.AddComponent<Animator>().SetEnabled(false);
     },
     {0, 0.5f, 0},
     100,
     {S::RUNNING},
     [](RaceWorld&, PlayerBehaviour& runner, const Notes& notes) {
         // The attack flag is down again by the last step, so the attack is seen only through the
         // value kept in the notes.
         EXPECT_TRUE(notes.attacked);
         SceneObject* pane = RunnerField<Ref<SceneObject>>(runner, "_lastGlass").Get();
         ASSERT_NE(pane, nullptr);
         EXPECT_EQ(pane->Name(), "pane");
         EXPECT_TRUE(pane->GetComponent<Animator>()->IsEnabled());
         EXPECT_FALSE(RunnerField<bool>(runner, "_launchingAttack"));
         EXPECT_TRUE(runner.Object().FindChild("Effects/BreakingGlass")->IsActiveSelf());
     }},
    {"boost pads: 4.8, 5.76, 6.912 and then the cap of 8",
     [](RaceWorld& w) {
         w.Floor(-10, 110);
         for (float z : {2.0f, 4.0f, 6.0f, 8.0f}) Pad(w, z);
     },
     {0, 0.5f, 0},
     120,
     {S::RUNNING},
     [](RaceWorld&, PlayerBehaviour&, const Notes& notes) {
         // The start speed and four changes. The last pad would give 6.912 × 1.2 = 8.29, which the
         // cap cuts to 8.
         ASSERT_EQ(notes.speeds.size(), 5u);
         const float expected[] = {4, 4.8f, 5.76f, 6.912f, 8};
         for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(notes.speeds[i], expected[i], 1e-4) << i;
     }},
    {"a jump-over obstacle and then a slider ahead: one boost each, with their jump-over poses",
     [](RaceWorld& w) {
         w.Floor(-10, 110);
         w.Box("hurdle", glm::vec3(0, 0.3f, 6), glm::vec3(4, 0.6f, 0.5f), kObstacle, true);
         w.Box("slider", glm::vec3(0, 0.3f, 14), glm::vec3(4, 0.6f, 0.5f), kSlider, true);
     },
     {0, 0.5f, 0},
     150,
     {S::RUNNING},
     [](RaceWorld&, PlayerBehaviour& runner, const Notes& notes) {
         // Three speeds mean one boost per obstacle. Jumping over them is only a pose, so the path
         // stays at RUNNING.
         ASSERT_EQ(notes.speeds.size(), 3u);
         EXPECT_NEAR(notes.speeds[1], 4.8f, 1e-4);
         EXPECT_NEAR(notes.speeds[2], 5.76f, 1e-4);
         EXPECT_GE(notes.jumpOverFloat, 1);  // a whole number from 1 to 6, upper bound excluded
         EXPECT_LE(notes.jumpOverFloat, 5);
         EXPECT_EQ(runner.PlayerVisual()->GetComponent<Animator>()->GetFloat(PlayerBehaviour::kJumpOverFloat), 0);
     }},
};

TEST(RunnerRules, EachFixtureLeadsThroughItsStatesWithTheValuesTheRulesGive) {
    for (const RuleCase& rule : kCases) {
        SCOPED_TRACE(rule.name);
        RaceWorld world;
        rule.track(world);
        PlayerBehaviour& runner = world.Racer("Runner", rule.start);
        Notes notes;
        notes.entries.push_back(Snapshot(runner));
        notes.speeds.push_back(runner.CurrentSpeed());
        auto* animator = runner.PlayerVisual()->GetComponent<Animator>();
        world.driver->afterStep = [&] {
            // Looks once per step: a state entered and left within the same step is not recorded.
            if (runner.CurrentState() != notes.entries.back().state) notes.entries.push_back(Snapshot(runner));
            if (runner.CurrentSpeed() != notes.speeds.back()) {
                // Must come before the push, since a size of 1 is what marks the first speed
                // change.
                if (notes.speeds.size() == 1) notes.jumpOverFloat = animator->GetFloat(PlayerBehaviour::kJumpOverFloat);
                notes.speeds.push_back(runner.CurrentSpeed());
            }
            notes.attacked = notes.attacked || RunnerField<bool>(runner, "_launchingAttack");
            notes.fastestZ = std::max(notes.fastestZ, runner.GetComponent<Rigidbody>()->Velocity().z);
            // Runs last, so its input affects the next step and not the values just noted.
            if (rule.eachStep) rule.eachStep(runner);
        };
        world.Steps(rule.steps);
        EXPECT_EQ(notes.Path(), rule.path);
        rule.check(world, runner, notes);
        // Applies to every row, so a rule that needs more casts in a step fails here even when the
        // path is right.
        EXPECT_LE(world.driver->mostCastsInAStep, 7);
    }
}

// A pad under the spawn may fire before the start (the track built a frame earlier) or just after it: the runner
// leaves on its boost either way, and the last race's pad does not count for the next.
TEST(RunnerRules, APadUnderTheSpawnBoostsTheStartWhetherItFiresBeforeOrAfterIt) {
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before ? "fired before the start" : "fired after the start");
        RaceWorld world;
        world.Floor(-10, 110);
        SceneObject& pad = Pad(world, 0);
        // Runner leaves Init, Play and joining the driver to the test, which lets the pad fire
        // ahead of the start.
        PlayerBehaviour& runner = world.Runner("Runner", {0, 0.5f, 0});
        runner.Init({0, 0.5f, 0}, true);
        if (before) {
            world.Steps(2);  // the physics sees the runner on the pad while it stands
            ASSERT_FLOAT_EQ(runner.CurrentSpeed(), 4.8f) << "the pad did not fire before the start";
        }
        runner.Play();
        world.driver->runners.push_back(&runner);
        world.Steps(5);
        // Expected in both orders: Play keeps an earlier boost, and the same pad does not raise it
        // to 5.76.
        EXPECT_FLOAT_EQ(runner.CurrentSpeed(), 4.8f);
        EXPECT_EQ(RunnerField<Ref<SceneObject>>(runner, "_lastBoost").Get(), &pad) << "the same pad boosts once";
        // The next race: set up again on the same pad, after the runner has left it.
        runner.Init({0, 0.5f, 40}, true);
        // Init forgets the last source; otherwise the same pad would not count in the next race.
        EXPECT_EQ(RunnerField<Ref<SceneObject>>(runner, "_lastBoost").Get(), nullptr);
        runner.Play();
        // Read with no step in between, so no pad can have changed the speed since Play.
        EXPECT_FLOAT_EQ(runner.CurrentSpeed(), 4) << "no boost carried over from the last race";
    }
}

}  // namespace

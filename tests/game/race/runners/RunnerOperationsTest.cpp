#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/race/runners/TyrolienneBehaviour.h"
#include "game/race/track/BoostBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/device/Screen.h"
#include "platform/loop/Time.h"
#include "tests/game/race/RaceSupport.h"

using namespace platform;
using namespace racetest;

namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Falling off the track: back onto the last platform's first child, or its parent's, or the spawn point.
TEST(RunnerRespawn, GoesBackNearTheLastPlatformOrToTheSpawnPoint) {
    struct Case {
        const char* name;
        // Makes the last platform (null: none) and says where the runner must come back.
        std::function<SceneObject*(RaceWorld&, glm::vec3& expected)> platform;
    };
    const glm::vec3 spawn(1, 2, 3);
    const Case cases[] = {
        {"before any landing: the spawn point",
         [&](RaceWorld&, glm::vec3& expected) -> SceneObject* {
             expected = spawn;
             return nullptr;
         }},
        {"a platform with children: its first child",
         [](RaceWorld& w, glm::vec3& expected) -> SceneObject* {
             SceneObject& piece = w.Box("piece", {0, -0.5f, 10}, {4, 1, 4}, kGround);
             piece.CreateChild("respawn").GetTransform().SetPosition({0, 1, 12});
             piece.CreateChild("other").GetTransform().SetPosition({0, 1, 14});
             expected = {0, 1, 12};
             return &piece;
         }},
        {"a platform without children: its parent's first child",
         [](RaceWorld&, glm::vec3& expected) -> SceneObject* {
             SceneObject& piece = SceneObject::Create("piece");
             piece.CreateChild("respawn").GetTransform().SetPosition({0, 1, 20});
             SceneObject& block = piece.CreateChild("block");
             block.AddComponent<BoxCollider>(glm::vec3(4, 1, 4));
             expected = {0, 1, 20};
             return &block;
         }},
        {"a root platform without children: the spawn point",
         [&](RaceWorld& w, glm::vec3& expected) -> SceneObject* {
             expected = spawn;
             return &w.Box("lone block", {0, -0.5f, 30}, {4, 1, 4}, kGround);
         }},
        {"a platform destroyed with its track: the spawn point",
         [&](RaceWorld& w, glm::vec3& expected) -> SceneObject* {
             expected = spawn;
             SceneObject& piece = w.Box("piece", {0, -0.5f, 10}, {4, 1, 4}, kGround);
             piece.CreateChild("respawn").GetTransform().SetPosition({0, 1, 12});
             piece.Destroy();
             return &piece;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceWorld world;
        PlayerBehaviour& runner = world.Runner("Runner", spawn);
        runner.Init(spawn, true);
        runner.Play();
        runner.AddBoost(BoostType::WALL_BOOST, nullptr);
        glm::vec3 expected(0.0f);
        RunnerField<Ref<SceneObject>>(runner, "_lastPlatform") = c.platform(world, expected);
        runner.GetComponent<Rigidbody>()->SetVelocity({0, -20, 4});

        runner.RespawnNearBy();
        EXPECT_EQ(runner.GetTransform().Position(), expected);
        EXPECT_EQ(runner.GetComponent<Rigidbody>()->Velocity(), glm::vec3(0.0f));
        EXPECT_FLOAT_EQ(runner.CurrentSpeed(), 4);
        world.host.RunFrame();  // a destroyed platform goes at the frame's end; the handle reads empty then
        runner.RespawnNearBy();
        EXPECT_EQ(runner.GetTransform().Position(), expected);
    }
}

// Boosts: ×1.2 up to the cap of 8; the same source twice in a row counts once, none always counts.
TEST(RunnerBoosts, CountOncePerSourceInARowAndStopAtTheCap) {
    RaceWorld world;
    PlayerBehaviour& runner = world.Racer("Runner", {0, 0.5f, 0});
    SceneObject& padA = world.Box("pad A", {0, -5, 0}, {1, 1, 1}, kPadLayer, true);
    SceneObject& padB = world.Box("pad B", {0, -5, 5}, {1, 1, 1}, kPadLayer, true);
    auto* animator = runner.PlayerVisual()->GetComponent<Animator>();
    struct Step {
        SceneObject* source;
        float speed;
        float move;  // the "Move" pose
    };
    const Step steps[] = {
        {&padA, 4.8f, 0.67f}, {&padA, 4.8f, 0.67f}, {&padB, 5.76f, 0.67f},
        {&padA, 6.912f, 1},   {nullptr, 8, 1},      {nullptr, 8, 1},
    };
    for (const Step& step : steps) {
        runner.AddBoost(BoostType::WALL_BOOST, step.source);
        EXPECT_NEAR(runner.CurrentSpeed(), step.speed, 1e-4);
        EXPECT_FLOAT_EQ(animator->GetFloat(PlayerBehaviour::kMove), step.move);
    }
}

// The runner's "whole random numbers" exclude the upper bound: a jump pose from 0 to 7, never 8.
TEST(RunnerJump, PosesAreWholeNumbersBelowTheUpperBound) {
    RaceWorld world;
    world.Floor(-10, 110);
    PlayerBehaviour& runner = world.Racer("Runner", {0, 0.5f, 0});
    auto* animator = runner.PlayerVisual()->GetComponent<Animator>();
    std::set<int> poses;
    for (int i = 0; i < 400; ++i) {
        RunnerField<PlayerState>(runner, "_currentState") = PlayerState::RUNNING;
        runner.Jump(1);
        const float pose = animator->GetFloat(PlayerBehaviour::kJumpFloat);
        EXPECT_EQ(pose, std::floor(pose));
        poses.insert(static_cast<int>(pose));
    }
    EXPECT_EQ(poses, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// A start speed of 0 or below (editor data, a skill row of -100 %) must not make the ratios inf or NaN.
TEST(RunnerStartSpeed, ZeroOrNegativeCountsAsARatioOfOne) {
    for (float start : {0.0f, -2.0f}) {
        SCOPED_TRACE(start);
        RaceWorld world;
        world.Floor(-10, 110);
        world.Box("wall", {0, 2, 5}, {20, 4, 1}, kGround);
        world.Box("hurdle", {0, 0.3f, 3}, {4, 0.6f, 0.5f}, kObstacle, true);
        PlayerBehaviour& runner = world.Runner("Runner", {0, 0.5f, 0});
        RunnerField<float>(runner, "_initSpeed") = start;
        runner.Init({0, 0.5f, 0}, true);
        runner.Play();
        world.driver->runners.push_back(&runner);
        world.Steps(3);
        EXPECT_EQ(runner.CurrentState(), PlayerState::JUMPING);  // the wall 4.5 ahead
        runner.AddBoost(BoostType::JUMP_BOOST, nullptr);
        runner.ChickAddBoost();
        world.Steps(30);
        auto* body = runner.GetComponent<Rigidbody>();
        EXPECT_TRUE(Finite(runner.GetTransform().Position()));
        EXPECT_TRUE(Finite(body->Velocity()));
        EXPECT_GT(runner.GetTransform().Position().y, 0.6f);  // the jumps did lift it
    }
}

// A zipline without its two ends is left alone; one whose ends meet gives a ride with no direction, not NaN.
TEST(RunnerZipline, NeedsTwoEndsAndSurvivesEndsThatMeet) {
    RaceWorld world;
    world.Floor(-10, 110);
    PlayerBehaviour& runner = world.Racer("Runner", {0, 0.5f, 0});

    SceneObject& broken = SceneObject::Create("broken zipline");
    SceneObject& only = broken.CreateChild("start");
    auto& oneEnded = broken.AddComponent<TyrolienneBehaviour>();
    for (const std::vector<Ref<SceneObject>>& ends :
         {std::vector<Ref<SceneObject>>{}, std::vector<Ref<SceneObject>>{only}}) {
        oneEnded.SetTransfs(ends);
        runner.Tyrolienne(oneEnded);
        EXPECT_EQ(runner.CurrentState(), PlayerState::RUNNING);
        EXPECT_FALSE(RunnerField<bool>(runner, "_tookTyrolienne"));
        EXPECT_TRUE(runner.GetComponent<Rigidbody>()->UseGravity());
    }

    SceneObject& point = SceneObject::Create("point zipline");
    SceneObject& from = point.CreateChild("start");
    SceneObject& to = point.CreateChild("end");
    from.GetTransform().SetPosition({0, 1, 1});
    to.GetTransform().SetPosition({0, 1, 1});
    auto& pointLine = point.AddComponent<TyrolienneBehaviour>();
    pointLine.SetTransfs({from, to});
    runner.Tyrolienne(pointLine);
    EXPECT_TRUE(RunnerField<bool>(runner, "_goingToTyrolienne"));
    EXPECT_TRUE(world.StepUntil([&] { return !RunnerField<bool>(runner, "_goingToTyrolienne"); }, 60));
    EXPECT_TRUE(Finite(runner.GetTransform().Position()));
    EXPECT_TRUE(Finite(runner.GetComponent<Rigidbody>()->Velocity()));
    EXPECT_NEAR(runner.CurrentSpeed(), 4.8f, 1e-4);  // the ride's end boost
}

// The end-of-race glide slows the runner by a factor that drops 0.01 a frame; it never goes below 0, so a runner
// pulled on by gravity over several physics steps a frame stops instead of turning round and speeding up.
TEST(RunnerWin, TheGlideEndsFrozenEvenWhenGravityKeepsItMoving) {
    RaceWorld world;
    PlayerBehaviour& runner = world.Racer("Runner", {0, 50, 0});
    world.driver->racing = false;
    Time::SetTimeScale(3);
    auto* body = runner.GetComponent<Rigidbody>();
    body->SetVelocity({0, 0, 6});
    RoutineHandle glide = world.driver->StartRoutine(runner.Win());
    float highestVy = -1e9f;
    float lowestVz = 1e9f;
    int frames = 0;
    while (glide.IsRunning() && frames < 300) {
        world.host.RunFrame();
        ++frames;
        highestVy = std::max(highestVy, body->Velocity().y);
        lowestVz = std::min(lowestVz, body->Velocity().z);
    }
    EXPECT_FALSE(glide.IsRunning());
    EXPECT_LE(frames, 105);
    EXPECT_LE(highestVy, 0.0f);  // never turned upward
    EXPECT_GE(lowestVz, 0.0f);   // never turned back
    EXPECT_TRUE(runner.IsDead());
    EXPECT_FALSE(body->UseGravity());
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));

    // A new race brings it back.
    Time::SetTimeScale(1);
    runner.Reset({0, 0.5f, 0});
    runner.Play();
    EXPECT_FALSE(runner.IsDead());
    EXPECT_EQ(runner.CurrentState(), PlayerState::RUNNING);
    EXPECT_TRUE(body->UseGravity());
}

// Stuck detection of the eagle mode's chicks: less than 0.05 of movement for more than 2 s lifts the runner to
// height 30 above x = 0 at the target's z; a moving runner is never lifted.
TEST(RunnerStuck, AStillRunnerIsLiftedAfterTwoSeconds) {
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "moving" : "still");
        RaceWorld world;
        world.Floor(-10, 110);
        PlayerBehaviour& runner = world.Runner("Runner", {2, 0.5f, 0});
        runner.Init({2, 0.5f, 0}, true);
        if (moving) {
            runner.Play();
            world.driver->runners.push_back(&runner);
        }
        int calls = 0;
        int lifted = 0;
        world.driver->afterStep = [&] {
            runner.CheckPosition({0, 0, 40});
            ++calls;
            if (!lifted && runner.GetTransform().Position().y > 20) lifted = calls;
        };
        world.Steps(150);
        if (moving) {
            EXPECT_EQ(lifted, 0);
        } else {
            EXPECT_GE(lifted, 100);  // 2 s of 0.02 s steps, the first call only noting the position
            EXPECT_LE(lifted, 103);
            EXPECT_GT(runner.GetTransform().Position().z, 39.0f);
        }
    }
}

// Drag steering: the anchor floats so that the drag never exceeds twice the joystick length; a release puts the
// anchor at the release point and the drag then decays by 0.9 a frame.
TEST(RunnerSteering, TheAnchorFloatsAndAReleasedDragDecays) {
    RaceWorld world;
    world.Floor(-10, 110);
    PlayerBehaviour& runner = world.Racer("Runner", {0, 0.5f, 0});
    const auto screen = [](float x) { return glm::vec2(x * static_cast<float>(Screen::Width()), 500); };
    auto& anchor = RunnerField<glm::vec3>(runner, "_mouseDownPosition");
    auto& drag = RunnerField<glm::vec3>(runner, "_movementMousePosition");

    world.input.PointerDown(screen(0.5f));
    world.host.StepFrames(2);
    EXPECT_NEAR(anchor.x, 0.5f, 1e-5);

    world.input.PointerMove(screen(0.7f));  // exactly twice the joystick length of 0.1: the anchor stays
    world.host.StepFrames(5);
    EXPECT_NEAR(anchor.x, 0.5f, 1e-5);
    EXPECT_NEAR(drag.x, 0.2f, 1e-5);

    world.input.PointerMove(screen(0.8f));  // beyond: the anchor follows, 0.2 behind
    world.host.StepFrames(5);
    EXPECT_NEAR(anchor.x, 0.6f, 1e-5);
    EXPECT_NEAR(drag.x, 0.2f, 1e-5);
    const float steered = runner.GetTransform().Position().x;
    EXPECT_GT(steered, 0.0f);

    world.input.PointerMove(screen(0.75f));  // back within twice the joystick length
    world.host.StepFrames(3);
    EXPECT_NEAR(anchor.x, 0.6f, 1e-5);
    world.input.PointerUp();
    world.host.StepFrames(2);
    EXPECT_NEAR(anchor.x, 0.75f, 1e-5);
    const float before = drag.x;
    world.host.RunFrame();
    EXPECT_NEAR(drag.x, before * 0.9f, 1e-6);
    world.host.StepFrames(30);
    EXPECT_GT(runner.GetTransform().Position().x, steered);  // still drifting
    EXPECT_LT(drag.x, 0.01f);
}

// Effect slots beyond a short effect list, or emptied ones, do nothing.
TEST(RunnerEffects, MissingSlotsAreNoOps) {
    RaceWorld world;
    world.Floor(-10, 3);
    world.Box("side wall", {1.1f, 0, 0}, {1, 20, 20}, kGround);
    PlayerBehaviour& runner = world.Racer("Runner", {0, 0.5f, 0});
    auto& effects = RunnerField<std::vector<Ref<ParticleSystem>>>(runner, "_particleSystems");
    effects.resize(3);
    effects[1] = nullptr;
    std::vector<PlayerState> path{runner.CurrentState()};
    world.driver->afterStep = [&] {
        if (runner.CurrentState() != path.back()) path.push_back(runner.CurrentState());
    };
    world.Steps(160);  // a jump, a wall run, a wall jump (slots 7 and 8 do not exist)
    EXPECT_EQ(path, (std::vector<PlayerState>{PlayerState::RUNNING, PlayerState::JUMPING, PlayerState::WALL_RUNNING,
                                              PlayerState::JUMPING}));
    runner.AddBoost(BoostType::JUMP_BOOST, nullptr);
    EXPECT_TRUE(effects[0]->IsPlaying());
    EXPECT_FALSE(effects[2]->IsPlaying());  // not fast enough yet
}

}  // namespace

/*
 * Runs whole races without rendering and checks that the random seed alone decides their course.
 * RunRace builds the track, places the runners, hands them to the director and steps the world,
 * while a hook called after the steps samples states and positions into a RaceRecord. The test
 * then compares the records of several runs. The runs share the global random generator, so each
 * one seeds it before anything else is built.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/race/runners/TyrolienneBehaviour.h"
#include "game/race/track/BoostBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/random/Random.h"
#include "tests/game/race/DirectorSupport.h"

using namespace platform;
using namespace racetest;

namespace {

struct RaceRecord {
    std::vector<glm::vec3> positions;  // every runner, every 20 steps
    std::set<PlayerState> states;      // every state any runner was in
    std::vector<int> places;           // the race's end
};

// A short classic race of five runners of the shipped template, driven by the director, on a track with a
// hurdle, boost pads, a glass pane, a gap, a wall to climb, a jump pad, a zipline and walls along its sides.
RaceRecord RunRace(uint64_t seed) {
    Random::Seed(seed);
    RaceWorld world;
    world.Floor(-10, 40);
    world.Floor(44, 200);
    // Boxes are given by centre and size: the side walls' inner faces lie at x = -6 and x = 6 and
    // they span z -10 to 200, like the floor. The pieces across the track are 12 wide and fill it
    // from wall to wall, so a runner can't pass beside one.
    world.Box("left side", {-6.5f, 1.5f, 95}, {1, 3, 210}, kGround);
    world.Box("right side", {6.5f, 1.5f, 95}, {1, 3, 210}, kGround);
    world.Box("hurdle", {0, 0.3f, 15}, {12, 0.6f, 0.5f}, kObstacle, true);
    for (float z : {10.0f, 20.0f}) {
        world.Box("pad", {0, 0.1f, z}, {12, 0.2f, 0.5f}, kPadLayer, true).AddComponent<BoostBehaviour>();
    }
    world.Box("pane", {0, 1, 30}, {12, 2, 0.2f}, kGlass, true).AddComponent<Animator>().SetEnabled(false);
    world.Box("wall", {0, 4, 62}, {12, 8, 4}, kGround);
    world.Box("jump pad", {0, 0.1f, 75}, {12, 0.2f, 0.5f}, kPadLayer, true)
        .AddComponent<BoostBehaviour>()
        .SetBoostType(BoostType::JUMP_BOOST);
    SceneObject& line = world.Box("zipline", {0, 1, 90}, {12, 2, 1}, kZipline, true);
    SceneObject& from = line.CreateChild("start");
    from.GetTransform().SetPosition({0, 3, 91});
    SceneObject& to = line.CreateChild("end");
    to.GetTransform().SetPosition({0, 3, 115});
    line.AddComponent<TyrolienneBehaviour>().SetTransfs({from, to});

    auto& flow = SceneObject::Create("GameController").AddComponent<FlowProbe>();
    flow.stage = 3;
    auto& director = SceneObject::Create("PlayerController").AddComponent<PlayerController>();
    world.Box("finish", {0, 1, 150}, {12, 2, 0.5f}, 0, true)
        .AddComponent<FinishLineBehaviour>()
        .SetPlayerController(&director);

    std::vector<Ref<PlayerBehaviour>> runners;
    std::vector<Ref<SceneObject>> spawns;
    // Runners are all made at the same point; the spawns form a staggered grid, x from -4 to 4 in
    // steps of 2 and z alternating between 0 and 1.
    for (int i = 0; i < 5; ++i) {
        runners.emplace_back(&world.Runner(i == 0 ? "Player" : "Bot" + std::to_string(i), {0, 0.5f, 0}));
        SceneObject& spawn = SceneObject::Create("Spawn" + std::to_string(i));
        spawn.GetTransform().SetPosition({-4.0f + 2.0f * static_cast<float>(i), 0.5f, static_cast<float>(i % 2)});
        spawns.emplace_back(spawn);
    }
    RunnerField<bool>(*runners[0], "_isPlayer") = true;
    DirectorField<Ref<SceneObject>>(director, "_gameController") = &flow.Object();
    DirectorField<std::vector<Ref<PlayerBehaviour>>>(director, "_playerBehaviours") = runners;
    DirectorField<std::vector<Ref<SceneObject>>>(director, "_raceSpawns") = spawns;
    director.Init({});
    world.driver->director = &director;

    RaceRecord record;
    director.BeforePlay();
    director.PlayersUpdate();
    director.Play(PlayMode::normal);
    // The hook holds references to the local record and runners, so the world must not be stepped
    // after this function returns. States are gathered before the early return, because a short
    // jump could fall between two position samples.
    world.driver->afterStep = [&] {
        for (const auto& runner : runners) record.states.insert(runner->CurrentState());
        if (world.steps % 20 != 0) return;
        for (const auto& runner : runners) record.positions.push_back(runner->GetTransform().Position());
    };
    world.Steps(2000);
    record.places = flow.places;
    return record;
}

TEST(RaceRun, TheSameSeedGivesTheSameRace) {
    // The states are compared as a whole set: a piece that no longer makes anyone jump or climb
    // fails the test, and so does any further state.
    const RaceRecord first = RunRace(7);
    // The race went through the pieces to its end.
    EXPECT_EQ(first.states, (std::set<PlayerState>{PlayerState::RUNNING, PlayerState::JUMPING, PlayerState::CLIMBING}));
    ASSERT_EQ(first.places.size(), 1u);

    const RaceRecord again = RunRace(7);
    // Positions are compared exactly, without a tolerance, so a single differing rounding anywhere
    // in the 2000 steps counts as another race.
    EXPECT_EQ(again.positions, first.positions);
    EXPECT_EQ(again.places, first.places);
    EXPECT_NE(RunRace(8).positions, first.positions);  // the spawn order is drawn
}

}  // namespace

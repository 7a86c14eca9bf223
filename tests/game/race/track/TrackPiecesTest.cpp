#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/race/director/FinishLineBehaviour.h"
#include "game/race/track/BoostBehaviour.h"
#include "game/race/track/EggBehaviour.h"
#include "game/race/track/StageData.h"
#include "platform/anim/Animator.h"
#include "platform/content/Templates.h"
#include "tests/game/race/TrackSupport.h"

using namespace platform;
using namespace racetest;

namespace {

// A piece of the shipped content at the origin with the finish's run-out behind it, and runners of the shipped
// template started on it, noting what each did.
struct Lap {
    std::set<PlayerState> states;
    std::vector<float> speeds;  // each new speed, the start speed first
    float lowest = 100;         // the lowest y the runner was at
    bool rode = false;          // rode a zipline
    int respawns = 0;
    float tookOffZ = 0;  // z of the last jump boost
    float topVy = 0;
};

class PieceRun {
public:
    explicit PieceRun(const std::string& piece) {
        object = &Templates::Instantiate(piece);
        length = object->GetComponent<PatternBehaviour>()->GetEndPointPosition().z;
        Templates::Instantiate("track/finish").GetTransform().SetPosition({0, 0, length});
    }

    PlayerBehaviour& Start(float x, float z = 1) {
        PlayerBehaviour& runner = world.Racer("Runner" + std::to_string(laps.size()), {x, 0.5f, z});
        laps.emplace_back();
        laps.back().speeds.push_back(runner.CurrentSpeed());
        runners.push_back(&runner);
        world.driver->afterStep = [this] {
            for (size_t i = 0; i < runners.size(); ++i) Note(*runners[i], laps[i]);
        };
        return runner;
    }
    // Runs until every runner is past the piece (true), or gives up.
    bool RunPast(int maxSteps = 3000) {
        return world.StepUntil(
            [this] {
                return std::all_of(runners.begin(), runners.end(),
                                   [this](PlayerBehaviour* r) { return r->GetTransform().Position().z > length + 3; });
            },
            maxSteps);
    }

    SceneObject& Find(const std::string& path) { return *object->FindChild(path, true); }

    RaceWorld world;
    SceneObject* object = nullptr;
    float length = 0;
    std::vector<PlayerBehaviour*> runners;
    std::vector<Lap> laps;

private:
    static void Note(PlayerBehaviour& runner, Lap& lap) {
        lap.states.insert(runner.CurrentState());
        if (runner.CurrentSpeed() != lap.speeds.back()) lap.speeds.push_back(runner.CurrentSpeed());
        const glm::vec3 position = runner.GetTransform().Position();
        if (position.y < lap.lowest) lap.lowest = position.y;
        if (position.y < -6.9f) ++lap.respawns;
        lap.rode = lap.rode || RunnerField<bool>(runner, "_onTyrolienne");
        const float vy = runner.GetComponent<Rigidbody>()->Velocity().y;
        if (vy > lap.topVy) {
            lap.topVy = vy;
            lap.tookOffZ = position.z;
        }
    }
};

void Place(PlayerBehaviour& runner, float z) {
    glm::vec3 position = runner.GetTransform().Position();
    position.z = z;
    runner.SpawnAtPosition(position);
}

// Every lane the start lines and spawn points use, from wall to wall.
constexpr float kLanes[] = {-5.4f, -2.5f, 0.0f, 2.5f, 5.4f};

struct PieceCase {
    const char* piece;
    // What the runners of the five lanes must have done on it.
    std::function<void(PieceRun&)> check;
};

const std::vector<float> kFourBoosts{4, 4.8f, 5.76f, 6.912f, 8};
const std::set<PlayerState> kRunJump{PlayerState::RUNNING, PlayerState::JUMPING};
const std::set<PlayerState> kAlongTheWall{PlayerState::RUNNING, PlayerState::JUMPING, PlayerState::WALL_RUNNING};

const PieceCase kPieces[] = {
    {"hurdles",
     [](PieceRun& run) {
         // Pad, jump-over obstacle, slider and pad: four boosts, the last one capped.
         for (const Lap& lap : run.laps) {
             EXPECT_EQ(lap.states, std::set<PlayerState>{PlayerState::RUNNING});
             ASSERT_EQ(lap.speeds.size(), kFourBoosts.size());
             for (size_t i = 0; i < kFourBoosts.size(); ++i) EXPECT_NEAR(lap.speeds[i], kFourBoosts[i], 1e-4);
         }
     }},
    {"climb",
     [](PieceRun& run) {
         // The middle lanes climb the wall (which ends their boost); the outer ones run up the side walls over it.
         for (size_t i : {1, 2, 3}) {
             EXPECT_TRUE(run.laps[i].states.count(PlayerState::CLIMBING)) << i;
             EXPECT_EQ(run.laps[i].speeds, (std::vector<float>{4, 4.8f, 4})) << i;
         }
         for (size_t i : {0, 4}) EXPECT_EQ(run.laps[i].states, kAlongTheWall) << i;
     }},
    {"gaps",
     [](PieceRun& run) {
         for (size_t i : {1, 2, 3}) EXPECT_EQ(run.laps[i].states, kRunJump) << i;
         for (size_t i : {0, 4}) EXPECT_EQ(run.laps[i].states, kAlongTheWall) << i;
         EXPECT_EQ(RunnerField<Ref<SceneObject>>(*run.runners[2], "_lastBoost"), &run.Find("Props/JumpPad"));
     }},
    {"wallrun",
     [](PieceRun& run) {
         for (size_t i : {1, 2, 3}) EXPECT_EQ(run.laps[i].states, kRunJump) << i;
         for (size_t i : {0, 4}) EXPECT_EQ(run.laps[i].states, kAlongTheWall) << i;
     }},
    {"zipline",
     [](PieceRun& run) {
         // Every lane rides the line over the chasm and jumps off it boosted.
         for (const Lap& lap : run.laps) {
             EXPECT_TRUE(lap.rode);
             EXPECT_EQ(lap.states, kRunJump);
             EXPECT_EQ(lap.speeds, (std::vector<float>{4, 4.8f, 5.76f}));
         }
     }},
    {"glass",
     [](PieceRun& run) {
         for (const char* pane : {"Props/Pane1", "Props/Pane2"}) {
             EXPECT_TRUE(run.Find(pane).GetComponent<Animator>()->IsEnabled()) << pane;
         }
         for (PlayerBehaviour* runner : run.runners) {
             EXPECT_EQ(RunnerField<Ref<SceneObject>>(*runner, "_lastGlass"), &run.Find("Props/Pane2"));
         }
     }},
};

// Runners of the shipped template, one in each lane from wall to wall, cross every piece of the shipped pool (a
// piece added to it is crossed here too) without falling, each doing what the piece is there for.
TEST(TrackPieces, EveryLaneCrossesEveryPieceDoingWhatThePieceIsFor) {
    TrackContent content;
    std::set<std::string> checked;
    for (const TemplateRef& piece : StageData::Load("stages/stages.json")._listPattern) {
        SCOPED_TRACE(piece.name);
        PieceRun run(piece.name);
        for (float x : kLanes) run.Start(x);
        ASSERT_TRUE(run.RunPast());
        for (size_t i = 0; i < run.laps.size(); ++i) EXPECT_GT(run.laps[i].lowest, 0.4f) << "lane " << i;
        for (const PieceCase& known : kPieces) {
            if (piece.name != std::string("track/pieces/") + known.piece) continue;
            known.check(run);
            checked.insert(known.piece);
        }
    }
    EXPECT_EQ(checked.size(), std::size(kPieces));
}

// A pad boosts a runner that enters its volume and equally one whose body collides with it, with the pad as the
// source of the boost.
TEST(TrackPieces, ABoostPadBoostsOnEntryAndOnCollision) {
    TrackContent content;
    for (bool trigger : {true, false}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        PieceRun run("track/pieces/hurdles");
        SceneObject& pad = run.Find("Props/Pad1");
        pad.GetComponent<BoxCollider>()->SetTrigger(trigger);
        PlayerBehaviour& runner = run.Start(0);
        ASSERT_TRUE(run.world.StepUntil([&] { return runner.GetTransform().Position().z > 8.8f; }, 500));
        EXPECT_NEAR(runner.CurrentSpeed(), 4.8f, 1e-5);
        EXPECT_EQ(RunnerField<Ref<SceneObject>>(runner, "_lastBoost"), &pad);
    }
}

// The finish line of the finish template reports to the scene's race director: each runner once, in the order they
// reach it, however often it crosses.
TEST(TrackPieces, TheFinishLineReportsEachRunnerOnceInCrossingOrder) {
    TrackContent content;
    RaceScene race({.stage = 3, .raceBots = 2, .chasers = 0, .finishZ = 900});
    SceneObject& finish = Templates::Instantiate("track/finish");
    finish.GetTransform().SetPosition({0, 0, 20});
    auto* line = finish.GetComponent<FinishLineBehaviour>();
    DirectorField<Ref<FinishLineBehaviour>>(*race.director, "_finishLine") = line;
    race.director->Init(race.track->pieces);
    race.Start();
    Place(*race.bots[1], 8);
    Place(*race.bots[0], 4);
    Place(*race.player, 0);
    ASSERT_TRUE(race.world.StepUntil([&] { return line->ListAllBehavoiour.size() == 3; }, 1500));
    std::vector<std::string> order;
    for (const auto& runner : line->ListAllBehavoiour) order.push_back(runner->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Bot2", "Bot1", "Player"}));
    EXPECT_EQ(race.bots[1]->wins, 1);
    EXPECT_EQ(race.bots[0]->wins, 1);
    EXPECT_EQ(race.flow->places, std::vector<int>{3});

    // The first one back over the line (sliding, as it is out of the race) is not reported again.
    Place(*race.bots[1], 17);
    race.bots[1]->GetComponent<Rigidbody>()->SetVelocity({0, 0, 8});
    ASSERT_TRUE(race.world.StepUntil([&] { return race.bots[1]->GetZPosition() > 21; }, 100));
    EXPECT_EQ(line->ListAllBehavoiour.size(), 3u);
    EXPECT_EQ(race.bots[1]->wins, 1);
    EXPECT_EQ(race.flow->places.size(), 1u);

    // The next race starts with an empty list.
    race.director->Reset(race.track->pieces, false);
    race.Start();
    EXPECT_TRUE(line->ListAllBehavoiour.empty());
}

// The egg of the egg template: the player's runner (tagged "Player") that runs into it raises the game flow's egg
// event once and takes the egg away; any other runner passes through and it stays.
TEST(TrackPieces, TheEggGoesToThePlayersRunnerOnly) {
    TrackContent content;
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "the player's runner" : "a bot");
        RaceWorld world;
        world.Floor(-10, 60);
        auto& game = SceneObject::Create("GameController").AddComponent<GameProbe>();
        SceneObject& egg = Templates::Instantiate("track/egg");
        egg.GetTransform().SetPosition({0, 1.8f, 10});
        Ref<SceneObject> held(&egg);
        PlayerBehaviour& runner = world.Racer("Runner", {0, 0.5f, 1});
        if (player) runner.Object().SetTag("Player");
        ASSERT_TRUE(world.StepUntil([&] { return runner.GetTransform().Position().z > 14; }, 500));
        world.host.RunFrame();
        EXPECT_EQ(game.eggsFound, player ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(held), !player);
    }
}

}  // namespace

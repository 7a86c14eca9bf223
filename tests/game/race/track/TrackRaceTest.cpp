#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/race/director/FinishLineBehaviour.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "platform/content/ContentLibrary.h"
#include "platform/json/JSON.h"
#include "platform/loop/Host.h"
#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "tests/game/race/TrackSupport.h"

using namespace platform;
using namespace racetest;

namespace {

// What the runners did in one race.
struct RaceNotes {
    std::set<PlayerState> states;
    bool rode = false;        // someone rode a zipline
    bool brokeGlass = false;  // someone went through a glass pane
    float fastest = 0;        // the highest speed anyone reached
    std::vector<int> places;  // the player's, as the game flow got it
    std::set<std::string> crossed;
    std::set<std::string> chasers;
    bool mirrored = false;
};

// A classic race in the shipped game scene on the track of a stage: the track builder and the race director set up
// as the game flow sets them up, the director driven each frame and step, until the player and every chasing bot
// (which nothing stops when the player finishes) are over the line.
RaceNotes Race(int stage) {
    Random::Seed(5);
    RaceWorld world;
    ContentLibrary::Shared()->AddBuildList(world.host.Scenes());
    world.host.Scenes().LoadScene("Game", LoadMode::Additive);
    auto& game = SceneObject::Create("GameController").AddComponent<GameProbe>();
    game.stage = stage;
    auto* builder = world.host.Scenes().FindObjectOfType<PatternController>();
    auto* director = world.host.Scenes().FindObjectOfType<PlayerController>();
    auto* line = world.host.Scenes().FindObjectOfType<FinishLineBehaviour>();
    EXPECT_TRUE(builder && director && line);
    RaceNotes notes;
    if (!builder || !director || !line) return notes;

    builder->Init(stage);
    director->Init(builder->GetPatternSpawneds());
    notes.mirrored = builder->GetCurrentPatternSpawned(0).GetTransform().LocalScale().x < 0;
    world.driver->director = director;
    director->BeforePlay();
    director->PlayersUpdate();
    director->Play(PlayMode::normal);

    const auto& runners = director->GetAllPlayers();
    for (const auto& chaser : DirectorField<std::vector<Ref<PlayerBehaviour>>>(*director, "_playerBehavioursChase")) {
        notes.chasers.insert(chaser->Name());
    }
    world.driver->afterStep = [&] {
        for (const auto& runner : runners) {
            notes.states.insert(runner->CurrentState());
            notes.rode = notes.rode || RunnerField<bool>(*runner, "_onTyrolienne");
            notes.brokeGlass = notes.brokeGlass || RunnerField<Ref<SceneObject>>(*runner, "_lastGlass");
            notes.fastest = std::max(notes.fastest, runner->CurrentSpeed());
        }
    };
    const bool over = world.StepUntil(
        [&] {
            std::set<std::string> crossed;
            for (const auto& runner : line->ListAllBehavoiour) crossed.insert(runner->Name());
            return !game.places.empty() &&
                   std::includes(crossed.begin(), crossed.end(), notes.chasers.begin(), notes.chasers.end());
        },
        6000);
    EXPECT_TRUE(over) << "the race did not end in 120 s";
    for (const auto& runner : line->ListAllBehavoiour) notes.crossed.insert(runner->Name());
    notes.places = game.places;
    return notes;
}

// The shipped content plays: on the stages that hold every ordinary piece kind, and on a mirrored one, the runners
// of the runner template, untouched, get from the start to the finish, meeting every rule of the runner on the way.
TEST(TrackRace, TheShippedStagesAreRacedToTheFinishMeetingEveryRule) {
    std::set<PlayerState> states;
    bool rode = false;
    bool brokeGlass = false;
    float fastest = 0;
    const struct {
        int stage;
        const char* what;
        bool mirrored;
    } kStages[] = {{2, "hurdles, climb, glass", false},
                   {3, "gaps, wall run, zipline", false},
                   {12, "the last stage, mirrored", true}};
    for (const auto& stage : kStages) {
        SCOPED_TRACE(stage.what);
        const RaceNotes notes = Race(stage.stage);
        ASSERT_EQ(notes.places.size(), 1u);
        EXPECT_GE(notes.places[0], 1);
        EXPECT_LE(notes.places[0], 11);
        EXPECT_TRUE(notes.crossed.count("Player"));
        EXPECT_EQ(notes.mirrored, stage.mirrored);
        states.insert(notes.states.begin(), notes.states.end());
        rode = rode || notes.rode;
        brokeGlass = brokeGlass || notes.brokeGlass;
        fastest = std::max(fastest, notes.fastest);
    }
    EXPECT_EQ(states, (std::set<PlayerState>{PlayerState::RUNNING, PlayerState::JUMPING, PlayerState::WALL_RUNNING,
                                             PlayerState::CLIMBING}));
    EXPECT_TRUE(rode);
    EXPECT_TRUE(brokeGlass);
    EXPECT_FLOAT_EQ(fastest, 8);  // boosts up to the cap
}

// The player's runner is the runner template placed with the player's tag and flag, so a change to the runner
// reaches both; it adds the two boxes the chaos races switch on (off as placed).
TEST(TrackRace, ThePlayersTemplateIsTheRunnerWithTheTagAndTheFlag) {
    Host host;
    SceneObject& player = ContentLibrary::Shared()->Instantiate("runners/player");
    SceneObject& runner = ContentLibrary::Shared()->Instantiate("runners/runner");
    EXPECT_EQ(player.Name(), "Player");
    EXPECT_EQ(player.Tag(), "Player");
    ASSERT_NE(player.GetComponent<PlayerBehaviour>(), nullptr);
    EXPECT_TRUE(player.GetComponent<PlayerBehaviour>()->IsPlayer());
    EXPECT_FALSE(runner.GetComponent<PlayerBehaviour>()->IsPlayer());
    EXPECT_EQ(player.ComponentCount(), runner.ComponentCount() + 2);
    const auto boxes = player.GetComponents<BoxCollider>();
    ASSERT_EQ(boxes.size(), 2u);
    for (const BoxCollider* box : boxes) {
        EXPECT_TRUE(box->IsTrigger());
        EXPECT_FALSE(box->IsEnabled());
    }
}

// The chaos races in the shipped game scene: the scene's chicks and eagle race the chaos stage's track to a
// decided end in both modes.
TEST(TrackRace, BothChaosModesAreRacedToTheirEndOnTheirStages) {
    const struct {
        PlayMode mode;
        int stage;
    } kModes[] = {{PlayMode::chaos_Chick, PatternController::kChickStage},
                  {PlayMode::chaos_Eagle, PatternController::kEagleStage}};
    for (const auto& chaos : kModes) {
        SCOPED_TRACE(platform::EnumNames<PlayMode>::Entries[static_cast<int>(chaos.mode)].name);
        Random::Seed(9);
        RaceWorld world;
        ContentLibrary::Shared()->AddBuildList(world.host.Scenes());
        world.host.Scenes().LoadScene("Game", LoadMode::Additive);
        auto& game = SceneObject::Create("GameController").AddComponent<GameProbe>();
        auto* builder = world.host.Scenes().FindObjectOfType<PatternController>();
        auto* director = world.host.Scenes().FindObjectOfType<PlayerController>();
        ASSERT_TRUE(builder && director);
        builder->Init(game.stage);
        director->Init(builder->GetPatternSpawneds());
        builder->SpawnStage(chaos.stage);
        director->Reset(builder->GetPatternSpawneds(), false);
        world.driver->director = director;
        director->BeforePlay();
        director->PlayersUpdate();
        director->Play(chaos.mode);
        ASSERT_TRUE(world.StepUntil([&] { return !game.chaosEnds.empty(); }, 6000));
        EXPECT_TRUE(director->HasWin());
        EXPECT_EQ(game.chaosEnds.size(), 1u);
    }
}

}  // namespace

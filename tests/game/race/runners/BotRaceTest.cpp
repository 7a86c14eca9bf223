#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/race/runners/ChickBehaviour.h"
#include "game/race/runners/EagleBehaviour.h"
#include "game/race/runners/EnemyBehaviour.h"
#include "game/race/runners/NameController.h"
#include "platform/content/Templates.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "tests/game/race/DirectorSupport.h"

using namespace platform;
using namespace racetest;

namespace {

// A chaos race as the game scene holds one: the player's runner with its two catch boxes (the chick's small one and
// the eagle's wide one), three computer chicks and the computer eagle of the shipped templates, the race director
// with the real nicknames, and a straight walled track to a far finish line.
class ChaosRace {
public:
    explicit ChaosRace(uint64_t seed) {
        Random::Seed(seed);
        world.Floor(-30, 420);
        world.Box("left side", {-7.5f, 1.5f, 195}, {1, 3, 450}, kGround);
        world.Box("right side", {7.5f, 1.5f, 195}, {1, 3, 450}, kGround);
        flow = &SceneObject::Create("GameController").AddComponent<FlowProbe>();
        SceneObject& names = SceneObject::Create("NameController");
        names.AddComponent<NameController>();
        director = &SceneObject::Create("PlayerController").AddComponent<PlayerController>();
        world.Box("finish", {0, 1, kFinishZ}, {14, 2, 0.5f}, 0, true)
            .AddComponent<FinishLineBehaviour>()
            .SetPlayerController(director);

        SceneObject& playerObject = Templates::Instantiate("runners/runner");
        playerObject.SetName("Player");
        playerObject.AddComponent<BoxCollider>(glm::vec3(1, 2, 1)).SetTrigger(true);
        // The eagle's box is on only once the player's eagle plays.
        BoxCollider& eagleBox = playerObject.AddComponent<BoxCollider>(glm::vec3(14, 3, 3));
        eagleBox.SetTrigger(true);
        eagleBox.SetEnabled(false);
        player = playerObject.GetComponent<PlayerBehaviour>();
        RunnerField<bool>(*player, "_isPlayer") = true;

        std::vector<Ref<PlayerBehaviour>> chaos{player};
        std::vector<Ref<SceneObject>> spawns;
        for (int i = 0; i <= 3; ++i) {
            SceneObject& spawn = SceneObject::Create("Spawn" + std::to_string(i));
            spawn.GetTransform().SetPosition(glm::vec3(-3.0f + 2.0f * static_cast<float>(i), 0.5f, 0));
            spawns.emplace_back(spawn);
            if (i == 0) continue;
            SceneObject& chick = Templates::Instantiate("runners/chick");
            chick.SetName("Chick" + std::to_string(i));
            chicks.push_back(chick.GetComponent<ChickBehaviour>());
            chaos.emplace_back(chicks.back());
        }
        eagle = Templates::Instantiate("runners/eagle").GetComponent<EagleBehaviour>();
        SceneObject& eagleSpawn = SceneObject::Create("EagleSpawn");
        eagleSpawn.GetTransform().SetPosition(glm::vec3(0, 0.5f, -12));

        DirectorField<Ref<SceneObject>>(*director, "_gameController") = &flow->Object();
        DirectorField<Ref<SceneObject>>(*director, "_nameController") = &names;
        DirectorField<std::vector<Ref<PlayerBehaviour>>>(*director, "_playerBehaviours") = {player};
        DirectorField<std::vector<Ref<PlayerBehaviour>>>(*director, "_chickBehaviours") = chaos;
        DirectorField<Ref<PlayerBehaviour>>(*director, "_eagle") = Ref<PlayerBehaviour>(eagle);
        DirectorField<std::vector<Ref<SceneObject>>>(*director, "_raceSpawns") = spawns;
        DirectorField<Ref<SceneObject>>(*director, "_eagleSpawns") = &eagleSpawn;
        director->Init({});
        world.driver->director = director;
        world.driver->racing = false;
    }

    void Start(PlayMode mode) {
        director->BeforePlay();
        director->PlayersUpdate();
        director->Play(mode);
        world.driver->racing = true;
    }

    // Caught chicks are out of the race and out of view; `racing` leaves out the chick the chick mode sets aside.
    int CaughtChicks(size_t racing) const {
        int caught = 0;
        for (size_t i = 0; i < racing; ++i) caught += chicks[i]->IsDead() && !chicks[i]->Object().IsActiveSelf();
        return caught;
    }

    static constexpr float kFinishZ = 380;

    RaceWorld world;
    FlowProbe* flow = nullptr;
    PlayerController* director = nullptr;
    PlayerBehaviour* player = nullptr;
    std::vector<ChickBehaviour*> chicks;
    EagleBehaviour* eagle = nullptr;
};

// The chick mode: the eagle comes in 3 s late, hunts the rearmost computer chick until none is left, and then
// the player's chick; the race ends once, when it catches the player or the player reaches the line first.
TEST(ChaosRace, ChickModeTheEagleHuntsTheChicksToTheEnd) {
    for (uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        ChaosRace race(seed);
        LogCapture log;
        race.player->SetEagle(false);
        race.Start(PlayMode::chaos_Chick);
        ASSERT_FALSE(race.chicks.back()->Object().IsActiveSelf());  // two chicks race with the player
        const float eagleStart = race.eagle->GetZPosition();

        race.world.host.StepSeconds(2.9);
        EXPECT_FALSE(race.eagle->IsPlaying());
        EXPECT_NEAR(race.eagle->GetZPosition(), eagleStart, 0.05f);
        std::vector<const PlayerBehaviour*> targets;
        auto noteTarget = [&] {
            const PlayerBehaviour* target = race.eagle->GetTarget();
            if (target && (targets.empty() || targets.back() != target)) targets.push_back(target);
        };
        race.world.driver->afterStep = noteTarget;
        ASSERT_TRUE(race.world.StepUntil([&] { return race.flow->Ends() > 0; }, 60 * 50 * 2));
        race.world.Steps(200);  // nothing decides the race twice

        EXPECT_EQ(race.flow->chaosEnds.size(), 1u);
        EXPECT_EQ(race.CaughtChicks(2), 2);
        EXPECT_EQ(race.flow->chickIcons, 2);
        EXPECT_TRUE(race.director->HasWin());
        // Every computer chick was hunted before the player's chick, which the eagle hunts last.
        ASSERT_GE(targets.size(), 2u);
        EXPECT_EQ(targets.back(), race.player);
        std::set<const PlayerBehaviour*> hunted(targets.begin(), targets.end() - 1);
        EXPECT_EQ(hunted, (std::set<const PlayerBehaviour*>{race.chicks[0], race.chicks[1]}));
        EXPECT_TRUE(log.Contains("ChickGetCaught"));
    }
}

// The eagle mode: the chicks flee with a head start while the player's eagle waits 3 s, then are slowed the further
// ahead they are; the wide catch box of the player's eagle takes them one by one, and the last one wins the race.
TEST(ChaosRace, EagleModeTheChicksFleeUntilTheLastIsCaught) {
    ChaosRace race(3);
    RunnerField<float>(*race.player, "_initSpeed") = 8;
    race.Start(PlayMode::chaos_Eagle);
    EXPECT_TRUE(race.player->IsEagle());
    EXPECT_FALSE(race.eagle->Object().IsActiveSelf());

    race.world.host.StepSeconds(3.1);
    EXPECT_FALSE(race.player->IsDead());
    float leadAtStart = 0;
    for (const ChickBehaviour* chick : race.chicks) {
        EXPECT_GT(chick->GetZPosition(), race.player->GetZPosition() + 20) << chick->Name();
        leadAtStart = std::max(leadAtStart, chick->GetZPosition() - race.player->GetZPosition());
    }
    ASSERT_TRUE(race.world.StepUntil([&] { return race.flow->Ends() > 0; }, 60 * 50));
    race.world.Steps(200);
    EXPECT_EQ(race.flow->chaosEnds, std::vector<bool>{true});
    EXPECT_EQ(race.CaughtChicks(3), 3);
    EXPECT_EQ(race.flow->chickIcons, 3);
    EXPECT_LT(race.player->GetZPosition(), ChaosRace::kFinishZ);
}

// A classic race with the shipped rivals: four race bots beside the player and six chasing bots spread over the first
// two track pieces ahead, named by the real nickname table, on a straight track to a line at z 150.
struct ClassicRace {
    explicit ClassicRace(int stage, uint64_t seed) {
        Random::Seed(seed);
        world.Floor(-10, 200);
        flow = &SceneObject::Create("GameController").AddComponent<FlowProbe>();
        flow->stage = stage;
        track = &SceneObject::Create("PatternController").AddComponent<TrackProbe>();
        track->endZ = 150;
        SceneObject& names = SceneObject::Create("NameController");
        names.AddComponent<NameController>();
        director = &SceneObject::Create("PlayerController").AddComponent<PlayerController>();
        world.Box("finish", {0, 1, 150}, {20, 2, 0.5f}, 0, true)
            .AddComponent<FinishLineBehaviour>()
            .SetPlayerController(director);
        for (int p = 0; p < 3; ++p) {
            SceneObject& piece = SceneObject::Create("Piece" + std::to_string(p));
            std::vector<Ref<SceneObject>> spawns;
            for (int i = 0; i < 3; ++i) {
                SceneObject& spawn = piece.CreateChild("Spawn" + std::to_string(i));
                spawn.GetTransform().SetPosition(
                    glm::vec3(-4.0f + 4.0f * static_cast<float>(i), 0.5f, 30.0f + 30.0f * p));
                spawns.emplace_back(spawn);
            }
            SceneObject& end = piece.CreateChild("End");
            end.GetTransform().SetPosition(glm::vec3(0, 0, 150));
            auto& pattern = piece.AddComponent<PatternBehaviour>();
            pattern.SetPlayersSpawnPosition(spawns);
            pattern.SetEndPoint(end);
            track->pieces.emplace_back(&pattern);
        }
        SceneObject& playerObject = Templates::Instantiate("runners/runner");
        playerObject.SetName("Player");
        player = playerObject.GetComponent<PlayerBehaviour>();
        RunnerField<bool>(*player, "_isPlayer") = true;
        std::vector<Ref<PlayerBehaviour>> normal{player};
        std::vector<Ref<PlayerBehaviour>> chase;
        std::vector<Ref<SceneObject>> spawns;
        for (int i = 0; i < 10; ++i) {
            SceneObject& bot = Templates::Instantiate("runners/enemy");
            bot.SetName("Bot" + std::to_string(i + 1));
            bots.push_back(bot.GetComponent<EnemyBehaviour>());
            (i < 4 ? normal : chase).emplace_back(bots.back());
        }
        for (int i = 0; i < 5; ++i) {
            SceneObject& spawn = SceneObject::Create("Spawn" + std::to_string(i));
            spawn.GetTransform().SetPosition(glm::vec3(-4.0f + 2.0f * static_cast<float>(i), 0.5f, 0));
            spawns.emplace_back(spawn);
        }
        DirectorField<Ref<SceneObject>>(*director, "_gameController") = &flow->Object();
        DirectorField<Ref<SceneObject>>(*director, "_patternController") = &track->Object();
        DirectorField<Ref<SceneObject>>(*director, "_nameController") = &names;
        DirectorField<std::vector<Ref<PlayerBehaviour>>>(*director, "_playerBehaviours") = normal;
        DirectorField<std::vector<Ref<PlayerBehaviour>>>(*director, "_playerBehavioursChase") = chase;
        DirectorField<std::vector<Ref<SceneObject>>>(*director, "_raceSpawns") = spawns;
        director->Init(track->pieces);
        world.driver->director = director;
        director->BeforePlay();
        director->PlayersUpdate();
        director->Play(PlayMode::normal);
    }

    RaceWorld world;
    FlowProbe* flow = nullptr;
    TrackProbe* track = nullptr;
    PlayerController* director = nullptr;
    PlayerBehaviour* player = nullptr;
    std::vector<EnemyBehaviour*> bots;
};

// The rivals that start ahead hold back and wait for the player, who runs no faster than they do: in the easy races
// below stage index 6 they reach the line together with it; later the ones far ahead keep enough of their speed to
// reach it well before. Either way the rivals, not the player, win a race run without a boost.
TEST(ClassicRace, TheRivalsAheadWaitForThePlayerMoreInTheEasyRaces) {
    struct Case {
        int stage;
        float leadBelow;  // of the first rival over the player when it crosses
        float leadAbove;
        float strongestHold;  // the catch-up coefficient reached at least this
    };
    for (const Case c : {Case{3, 3, 0, 0.8f}, Case{8, 100, 8, 0.3f}}) {
        SCOPED_TRACE(c.stage);
        ClassicRace race(c.stage, 11);
        float strongest = 0;
        race.world.driver->afterStep = [&] {
            for (EnemyBehaviour* bot : race.bots) {
                strongest = std::max(strongest, RunnerField<float>(*bot, "_coefReduceSpeed"));
            }
        };
        ASSERT_TRUE(race.world.StepUntil([&] { return race.flow->Ends() > 0; }, 50 * 90));
        ASSERT_EQ(race.flow->places.size(), 1u);
        EXPECT_GT(race.flow->places[0], 1);
        float lead = -1000;
        for (EnemyBehaviour* bot : race.bots) lead = std::max(lead, bot->GetZPosition() - race.player->GetZPosition());
        EXPECT_LT(lead, c.leadBelow);
        EXPECT_GT(lead, c.leadAbove);
        EXPECT_GT(strongest, c.strongestHold);
        EXPECT_LT(strongest, 1) << "none stood still";
    }
}

}  // namespace

#pragma once
// Test support for the race director: stand-ins for the parts of the game it talks to through its narrow
// interfaces (the game flow, the track builder, the names, the shop, the computer eagle), a bot that notes what the
// director asks of it, and a race scene put together as the game scene does.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/race/common/ChaosEagle.h"
#include "game/race/common/RaceFlow.h"
#include "game/race/common/RaceNames.h"
#include "game/race/director/FinishLineBehaviour.h"
#include "game/race/director/PlayerController.h"
#include "game/race/director/RaceShop.h"
#include "game/race/track/PatternBehaviour.h"
#include "game/race/track/RaceTrack.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/race/RaceSupport.h"

namespace racetest {

// The game flow: the stage index, and what the race reported.
class FlowProbe : public platform::Behaviour, public RaceFlow {
public:
    int stage = 3;
    std::vector<int> places;      // EndGame with a place
    std::vector<bool> chaosEnds;  // EndGame with a result
    std::vector<bool> warnings;
    int chickIcons = 0;
    float fps = 60;

    int GetCurrentStage() const override { return stage; }
    void EndGame(int place) override { places.push_back(place); }
    void EndGame(bool isWin) override { chaosEnds.push_back(isWin); }
    void ActiveUIWarning(bool active) override { warnings.push_back(active); }
    void ShowChickIcon() override { ++chickIcons; }
    float GetFps() const override { return fps; }
    size_t Ends() const { return places.size() + chaosEnds.size(); }
};

// The track builder: the current pieces and the finish's z.
class TrackProbe : public platform::Behaviour, public RaceTrack {
public:
    PlayerController::Pieces pieces;
    float endZ = 0;

    const PlayerController::Pieces& GetPatternSpawneds() const override { return pieces; }
    void SetEndGameZPosition(const glm::vec3& position) override { endZ = position.z; }
    float GetEndGameZPosition() const override { return endZ; }
};

class NamesProbe : public platform::Behaviour, public RaceNames {
public:
    int inits = 0;
    std::vector<std::string> names{"Ace", "Bolt", "Comet", "Dash", "Echo", "Flash", "Gale", "Hawk", "Iris", "Jet"};

    void Init() override { ++inits; }
    std::vector<std::string> GetEnemyNames() override { return names; }
};

class ShopProbe : public platform::Behaviour, public RaceShop {
public:
    std::vector<ShopLook> skins;
    std::vector<ShopLook> trails;
    std::vector<ShopLook> tags;

    std::optional<ShopLook> GetShowSelectedItem(std::string_view category) override {
        const auto& items = Items(category);
        if (items.empty()) return std::nullopt;
        return items.back();
    }
    std::optional<ShopLook> GetSpecialSkin(std::string_view) override { return std::nullopt; }
    std::vector<ShopLook> GetCategoryItems(std::string_view category) override { return Items(category); }

private:
    const std::vector<ShopLook>& Items(std::string_view category) const {
        if (category == "Skins") return skins;
        if (category == "Trails") return trails;
        return tags;
    }
};

// A bot that notes the director's calls.
class BotProbe : public PlayerBehaviour {
public:
    std::vector<float> playerZs;  // SetSpeedBasedOnPlayerPosition
    std::string name;
    bool nerfed = false;
    int wins = 0;

    void SetSpeedBasedOnPlayerPosition(float playerZ) override { playerZs.push_back(playerZ); }
    void SetName(const std::string& text) override { name = text; }
    void ApplyNerf(bool apply) override { nerfed = apply; }
    // As the rivals do: out of the race at once, still sliding on.
    platform::Routine EnemyWin() override {
        ++wins;
        _isDead = true;
        co_return;
    }
};

// The computer eagle: whom it hunts, and its win event.
class EagleProbe : public BotProbe, public ChaosEagle {
public:
    PlayerBehaviour* target = nullptr;
    platform::Signal<> winHandler;

    void SetEagleTarget(PlayerBehaviour* hunted) override { target = hunted; }
    platform::Signal<>& EagleWinHandler() override { return winHandler; }
};

// A runner as the shipped template makes it, with a behaviour of the test's choosing; `jump`, where given, replaces
// the runner's own jump vector.
template <class T>
T& DressedRunner(platform::SceneObject* parent, const std::string& name, std::optional<glm::vec3> jump = std::nullopt) {
    platform::SceneObject& object = parent ? parent->CreateChild(name) : platform::SceneObject::Create(name);
    object.SetLayer(kRunnerLayer);
    object.AddComponent<platform::SphereCollider>(0.5f);
    object.AddComponent<platform::Rigidbody>().SetFreezeRotation(true);
    platform::SceneObject& visual = object.CreateChild("Visual");
    platform::SceneObject& crown = visual.CreateChild("Crown");
    crown.SetActive(false);
    platform::SceneObject& arrow = visual.CreateChild("Arrow");
    arrow.SetActive(false);
    T& runner = object.AddComponent<T>();
    RunnerField<uint32_t>(runner, "_groundLayer") = 1u << kGround;
    if (jump) RunnerField<glm::vec3>(runner, "_jumpVector") = *jump;
    RunnerField<platform::Ref<platform::SceneObject>>(runner, "_playerVisual") = &visual;
    RunnerField<platform::Ref<platform::SceneObject>>(runner, "_crownGo") = &crown;
    RunnerField<platform::Ref<platform::SceneObject>>(runner, "_arrowGo") = &arrow;
    return runner;
}

// A track piece starting at z with spawn points across it (from firstSpawnX, 2 apart) and an end point 40 further.
inline platform::SceneObject& PatternPiece(float z, int spawnCount, float firstSpawnX) {
    platform::SceneObject& piece = platform::SceneObject::Create("Piece");
    piece.GetTransform().SetPosition(glm::vec3(0, 0, z));
    std::vector<platform::Ref<platform::SceneObject>> spawns;
    for (int i = 0; i < spawnCount; ++i) {
        platform::SceneObject& spawn = piece.CreateChild("Spawn" + std::to_string(i));
        spawn.GetTransform().SetLocalPosition(glm::vec3(firstSpawnX + 2.0f * static_cast<float>(i), 0.5f, 20));
        spawns.emplace_back(spawn);
    }
    platform::SceneObject& end = piece.CreateChild("End");
    end.GetTransform().SetLocalPosition(glm::vec3(0, 0, 40));
    auto& pattern = piece.AddComponent<PatternBehaviour>();
    pattern.SetPlayersSpawnPosition(spawns);
    pattern.SetEndPoint(end);
    return piece;
}

struct CastOptions {
    int raceBots = 2;
    int chasers = 1;
    int chicks = 0;  // AI chicks; the player's runner is the chaos runner 0
    bool eagle = false;
    int raceSpawns = 2;      // besides the player's
    float firstSpawnX = -4;  // the spawn points stand 2 apart from there
    std::optional<glm::vec3> jump;
};

// The runners of a race (the player, its rivals under their holder, the chasers under theirs, the AI chicks, the
// computer eagle) and their spawn points, put in the director's fields as the game scene puts them.
class RaceCast {
public:
    void Cast(PlayerController& director, const CastOptions& options) {
        raceHolder = &platform::SceneObject::Create("RaceEnemies");
        chaseHolder = &platform::SceneObject::Create("ChaseEnemies");
        player = &DressedRunner<PlayerBehaviour>(nullptr, "Player", options.jump);
        RunnerField<bool>(*player, "_isPlayer") = true;
        std::vector<platform::Ref<PlayerBehaviour>> normal{player};
        for (int i = 0; i < options.raceBots; ++i) {
            bots.push_back(&DressedRunner<BotProbe>(raceHolder, "Bot" + std::to_string(i + 1), options.jump));
            normal.emplace_back(bots.back());
        }
        std::vector<platform::Ref<PlayerBehaviour>> chase;
        for (int i = 0; i < options.chasers; ++i) {
            chasers.push_back(&DressedRunner<BotProbe>(chaseHolder, "Chaser" + std::to_string(i + 1), options.jump));
            chase.emplace_back(chasers.back());
        }
        std::vector<platform::Ref<PlayerBehaviour>> chaos{player};
        for (int i = 0; i < options.chicks; ++i) {
            chicks.push_back(&DressedRunner<BotProbe>(nullptr, "Chick" + std::to_string(i + 1), options.jump));
            chaos.emplace_back(chicks.back());
        }
        if (options.eagle) eagle = &DressedRunner<EagleProbe>(nullptr, "Eagle", options.jump);

        std::vector<platform::Ref<platform::SceneObject>> spawns;
        for (int i = 0; i <= options.raceSpawns; ++i) {
            platform::SceneObject& spawn = platform::SceneObject::Create("Spawn" + std::to_string(i));
            spawn.GetTransform().SetPosition(glm::vec3(options.firstSpawnX + 2.0f * static_cast<float>(i), 0.5f, 0));
            spawns.emplace_back(spawn);
        }
        platform::SceneObject& eagleSpawn = platform::SceneObject::Create("EagleSpawn");
        eagleSpawn.GetTransform().SetPosition(glm::vec3(0, 0.5f, -10));

        DirectorField<std::vector<platform::Ref<PlayerBehaviour>>>(director, "_playerBehaviours") = normal;
        DirectorField<std::vector<platform::Ref<PlayerBehaviour>>>(director, "_playerBehavioursChase") = chase;
        DirectorField<std::vector<platform::Ref<PlayerBehaviour>>>(director, "_chickBehaviours") = chaos;
        DirectorField<platform::Ref<PlayerBehaviour>>(director, "_eagle") = eagle;
        DirectorField<std::vector<platform::Ref<platform::SceneObject>>>(director, "_raceSpawns") = spawns;
        DirectorField<platform::Ref<platform::SceneObject>>(director, "_eagleSpawns") = &eagleSpawn;
        DirectorField<platform::Ref<platform::SceneObject>>(director, "_raceEnemiesGo") = raceHolder;
        DirectorField<platform::Ref<platform::SceneObject>>(director, "_chasedEnemiesGo") = chaseHolder;
    }

    platform::SceneObject* raceHolder = nullptr;
    platform::SceneObject* chaseHolder = nullptr;
    PlayerBehaviour* player = nullptr;
    std::vector<BotProbe*> bots;
    std::vector<BotProbe*> chasers;
    std::vector<BotProbe*> chicks;
    EagleProbe* eagle = nullptr;
};

struct SceneOptions {
    int stage = 3;
    int raceBots = 2;
    int chasers = 1;
    int chicks = 0;  // AI chicks; the player's runner is the chaos runner 0
    bool eagle = false;
    int raceSpawns = 0;    // besides the player's; 0: one per race bot
    int piecesSpawns = 2;  // per piece, on the first two pieces
    float finishZ = 60;
};

// A race scene: floor, pieces, spawn points, finish line, runners, the director and its stand-ins, all wired as
// the game scene wires them.
class RaceScene : public RaceCast {
public:
    // The jump of the scene's runners.
    static constexpr glm::vec3 kJump{0, 2.2f, 0};

    explicit RaceScene(const SceneOptions& options = {}) {
        world.Floor(-20, 400);
        flow = &platform::SceneObject::Create("GameController").AddComponent<FlowProbe>();
        flow->stage = options.stage;
        track = &platform::SceneObject::Create("PatternController").AddComponent<TrackProbe>();
        names = &platform::SceneObject::Create("NameController").AddComponent<NamesProbe>();
        platform::SceneObject& directorObject = platform::SceneObject::Create("PlayerController");
        director = &directorObject.AddComponent<PlayerController>();

        for (int i = 0; i < 3; ++i) track->pieces.emplace_back(&Piece(i * 40.0f, options.piecesSpawns));
        track->endZ = options.finishZ;

        platform::SceneObject& finishObject =
            world.Box("Finish", glm::vec3(0, 1, options.finishZ), glm::vec3(20, 2, 0.5f), 0, true);
        finish = &finishObject.AddComponent<FinishLineBehaviour>();
        finish->SetPlayerController(director);

        const int raceSpawns = options.raceSpawns > 0 ? options.raceSpawns : std::max(options.raceBots, options.chicks);
        Cast(*director, {.raceBots = options.raceBots,
                         .chasers = options.chasers,
                         .chicks = options.chicks,
                         .eagle = options.eagle,
                         .raceSpawns = raceSpawns,
                         .firstSpawnX = -4,
                         .jump = kJump});

        platform::SceneObject& ui = platform::SceneObject::Create("UI");
        rank = &ui.CreateChild("Rank").AddComponent<platform::Text>();
        progress = &ui.CreateChild("Progress").AddComponent<platform::Slider>();

        DirectorField<platform::Ref<platform::SceneObject>>(*director, "_gameController") = &flow->Object();
        DirectorField<platform::Ref<platform::SceneObject>>(*director, "_patternController") = &track->Object();
        DirectorField<platform::Ref<platform::SceneObject>>(*director, "_nameController") = &names->Object();
        DirectorField<platform::Ref<platform::Text>>(*director, "_textPlayerRank") = rank;
        DirectorField<platform::Ref<platform::Slider>>(*director, "_sliderPlayerZ") = progress;
        DirectorField<platform::Ref<FinishLineBehaviour>>(*director, "_finishLine") = finish;

        world.driver->director = director;
        world.driver->racing = false;
    }

    // The game flow's start of a race.
    void Start(PlayMode mode = PlayMode::normal) {
        director->BeforePlay();
        director->PlayersUpdate();
        director->Play(mode);
        world.driver->racing = true;
    }

    // A piece starting at z with spawn points across it and an end point 40 further.
    platform::SceneObject& PieceObject(float z, int spawnCount) { return PatternPiece(z, spawnCount, -3); }
    PatternBehaviour& Piece(float z, int spawnCount) {
        return *PieceObject(z, spawnCount).GetComponent<PatternBehaviour>();
    }

    // A runner as the shipped template makes it, with a behaviour of the test's choosing.
    template <class T>
    static T& Runner(platform::SceneObject* parent, const std::string& name) {
        return DressedRunner<T>(parent, name, kJump);
    }

    static bool Shows(PlayerBehaviour& runner, const char* child) {
        return runner.PlayerVisual()->FindChild(child, true)->IsActiveSelf();
    }

    RaceWorld world;
    FlowProbe* flow = nullptr;
    TrackProbe* track = nullptr;
    NamesProbe* names = nullptr;
    PlayerController* director = nullptr;
    FinishLineBehaviour* finish = nullptr;
    platform::Text* rank = nullptr;
    platform::Slider* progress = nullptr;
};

}  // namespace racetest

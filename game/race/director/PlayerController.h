#pragma once
// The race director: holds every runner of the scene and drives them for the game flow. It spawns and resets them
// on the current track, dresses them, calls their frame and physics updates, ranks them every 0.34 s of game time,
// decides the finish of each play mode and reports it to the game flow, and applies the chaos modes' distance rules
// between the eagle and the chicks. The runners' end-of-race routines run on this component, so its Reset stops
// them.
//
// Per race: Reset (in the menu) -> BeforePlay and one PlayersUpdate (launch) -> Play -> PlayersUpdate each frame and
// PlayersFixedUpdate each physics step -> PassFinishLine or a catch decides -> end routine -> Reset.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/race/common/ChaosEagle.h"
#include "game/race/common/RaceFlow.h"
#include "game/race/common/RaceNames.h"
#include "game/race/common/RaceSeam.h"
#include "game/race/director/PlayMode.h"
#include "game/race/director/RaceShop.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "game/race/runners/RunnerSkills.h"
#include "game/race/track/PatternBehaviour.h"
#include "game/race/track/RaceTrack.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class FinishLineBehaviour;

class PlayerController : public platform::Behaviour {
public:
    using Pieces = std::vector<platform::Ref<PatternBehaviour>>;

    // Game time between two rankings.
    static constexpr double kRankingInterval = 0.34;

    static void Reflect(platform::TypeBuilder<PlayerController>& type);

    // Once, from the game flow's initialisation, with the pieces of the first track.
    void Init(const Pieces& pieces);
    void PlayersUpdate();
    void PlayersFixedUpdate();
    void CheckPositions(bool unused);
    void Play(PlayMode mode);
    void BeforePlay();
    // From the finish line, the first time a runner crosses it in a race.
    void PassFinishLine(PlayerBehaviour& runner);
    // Chaos results.
    void ChickGetCaught(const glm::vec3& position);
    void PlayerEagleWin();
    void AIEagleWin();
    void Reset(const Pieces& pieces, bool daily);
    // The chasing bots onto the daily piece, or back onto the track.
    void ReplacePlayer(bool daily);
    void ApplyNerf();
    void SetIAName();

    void EquipPlayer();
    void EquipPlayerSkin();
    void EquipPlayerSize();
    void EquipPlayerInitSize();
    void EquipEagleSkin();
    void EquipChickSkin();
    // The preview runner wears the shown skin, trail and tag, each replaced by the entry given.
    void PlayerSkinShow(const std::array<std::optional<ShopLook>, 3>& items);
    void ResetAllSkin();
    void PlayerFrameIn();
    void PlayerIdle();
    void PlaySelfIdle();
    void PlayerShow();

    void SetPlayerVisble(bool visible);
    void SetNormalPlayersActive(bool active);
    void SetChaosPlayersState(PlayMode mode);
    void SwitchABTestControl();
    platform::SceneObject* GetChaseEnemiesGo() const { return _chasedEnemiesGo.Get(); }
    void SetDailyPattern(PatternBehaviour* piece) { _dailyPattern = piece; }
    void PlayGetCaughtEffect(const glm::vec3& position);
    // Developer shortcuts; they act only while a race runs (the second only in a normal race).
    void DebugPlayerWin();
    void DebugEnemyWin();

    PlayMode GetPlayMode() const { return _playMode; }
    bool HasWin() const { return _hasWin; }
    PlayerBehaviour* GetCurPlayerBehaviour() const { return _curPlayerBehaviour.Get(); }
    const std::vector<platform::Ref<PlayerBehaviour>>& GetAllPlayers() const { return _allPlayers; }
    const std::vector<platform::Ref<PlayerBehaviour>>& GetPlayerOrder() const { return _playerOrderBy; }
    PlayerBehaviour* GetLastAlivePlayer() const { return _lastAlivePlayer.Get(); }

private:
    RaceFlow* Flow();
    RaceTrack* Track();
    RaceNames* Names();
    RaceShop* Shop();
    ChaosEagle* Eagle() const;
    int Stage();
    PlayerBehaviour* Player() const;
    // The pieces of the current track, read from the track builder where there is one; pieces already destroyed
    // (a rebuilt track) are left out.
    Pieces CurrentPieces();
    // Spawn points of the first two pieces.
    void BuildChaseSpawns(const Pieces& pieces);
    void ShuffleSpawns();
    // Runner i of _allPlayers: race spawn i - 1 below _nbPlayer, else chase spawn i - _nbPlayer.
    glm::vec3 SpawnOf(int index);
    glm::vec3 RaceSpawn(int index);
    glm::vec3 EagleSpawn() const;
    // The runners of the current mode, in update order: the eagle and the chaos runners, or the classic race's.
    template <class F>
    void ForEachRacer(F&& action);
    // The AI chicks: the chaos runners but the player's.
    template <class F>
    void ForEachAIChick(F&& action);
    void FreezeChicks();
    void StartEndRoutine(platform::Routine routine);
    void CancelDelayedStart();
    platform::Routine EagleHeadStart();
    void EquipEnemies();
    void Dress(PlayerBehaviour& runner, const std::optional<ShopLook>& skin, const std::optional<ShopLook>& trail,
               const std::optional<ShopLook>& tag);
    void SetVisualScale(PlayerBehaviour* runner, float scale);

    // Editor references.
    platform::Ref<platform::SceneObject> _gameController;
    platform::Ref<platform::SceneObject> _patternController;  ///< the track builder
    platform::Ref<platform::SceneObject> _nameController;     ///< the bots' names
    // The classic race's runners: entry 0 is the player's, the others race bots.
    std::vector<platform::Ref<PlayerBehaviour>> _playerBehaviours;
    // The chasing bots, who join the classic race from stage index 2 on.
    std::vector<platform::Ref<PlayerBehaviour>> _playerBehavioursChase;
    // Start points: entry 0 the player's, the others the race bots'.
    std::vector<platform::Ref<platform::SceneObject>> _raceSpawns;
    platform::Ref<platform::SceneObject> _eagleSpawns;      ///< the computer eagle's start
    platform::Ref<platform::Text> _textPlayerRank;          ///< the player's place label
    platform::Ref<platform::Slider> _sliderPlayerZ;         ///< progress: the runner's z over the finish's
    platform::Ref<platform::SceneObject> _chasedEnemiesGo;  ///< holder of the chasing bots
    platform::Ref<platform::SceneObject> _raceEnemiesGo;    ///< holder of the race bots
    std::shared_ptr<platform::Material> _matPlayer1;        ///< bracelet material handed to every EquipSkin
    std::shared_ptr<platform::Material> _matPlayer2;        ///< the second bracelet material
    platform::Ref<PlayerBehaviour> _playerRef;              ///< the menu's display-only preview runner
    // The chaos modes' runners: entry 0 is the player's, the others computer chicks.
    std::vector<platform::Ref<PlayerBehaviour>> _chickBehaviours;
    platform::Ref<PlayerBehaviour> _eagle;                     ///< the computer eagle (an EagleBehaviour)
    platform::Ref<platform::ParticleSystem> _getCaughtEffect;  ///< played where a chick is caught
    platform::Ref<FinishLineBehaviour> _finishLine;

    // Run state.
    bool _chaseMode = true;      ///< the chasing bots take part
    bool _controlNormal = true;  ///< the player's steering variant (SwitchABTestControl flips it)
    int _nbPlayer = 5;           ///< count of _playerBehaviours (player included)
    int _nbChasePlayer = 5;      ///< count of _playerBehavioursChase
    int _nbAllPlayer = 5;        ///< count of _allPlayers
    // _playerBehaviours followed by _playerBehavioursChase; the player's runner is entry 0.
    std::vector<platform::Ref<PlayerBehaviour>> _allPlayers;
    std::vector<platform::Ref<PlayerBehaviour>> _allChaosPlayers;  ///< _chickBehaviours as a list
    // The chasing bots' start points: those of the first two pieces, or of the daily piece; shuffled each race.
    std::vector<platform::Ref<platform::SceneObject>> _chaseSpawns;
    // The race spawns after entry 0, shuffled.
    std::vector<platform::Ref<platform::SceneObject>> _shuffledRaceSpawns;
    Pieces _patternSpawneds;                        ///< the current track's pieces; none below stage index 2
    platform::Ref<PatternBehaviour> _dailyPattern;  ///< the daily race's piece, set by the daily race
    std::vector<platform::Ref<PlayerBehaviour>> _playerOrderBy;  ///< the runners as last ranked, first first
    platform::Ref<PlayerBehaviour> _lastAlivePlayer;             ///< the chick the computer eagle hunts
    float _disBetweenEagleAndPlayer = 0;  ///< chick mode: z units from the eagle to the player (under 30 warns)
    bool _hasWin = false;                 ///< the chaos race is decided; no further result until Play
    bool _racing = false;                 ///< from Play until the player's result or a Reset
    platform::RoutineHandle _routine;     ///< the running end-of-race routine of a runner
    // The eagle mode's head start (the chicks' buffs stop and the player's eagle plays 3 s in).
    platform::RoutineHandle _eagleHeadStart;
    double _timer = 0;  ///< game time in seconds of the last ranking
    PlayMode _playMode = PlayMode::normal;
    platform::Ref<PlayerBehaviour> _curPlayerBehaviour;  ///< the player's runner of the current mode

    RaceSeam<RaceFlow> _flowSeam;
    RaceSeam<RaceTrack> _trackSeam;
    RaceSeam<RaceNames> _namesSeam;
    RaceSeam<RaceShop> _shopSeam;
    RaceSeam<RunnerSkills> _skillsSeam;
};

/*
 * Runs a race from placement to result. Init builds the runner lists and places the runners, Play
 * starts a mode, PlayersUpdate and PlayersFixedUpdate drive the runners, and the finish line or a
 * catch ends the race through RaceFlow::EndGame; Reset puts the runners back for the next one.
 * _curPlayerBehaviour is the runner the player controls in the current mode. Index 0 of
 * _allPlayers and of _allChaosPlayers is the player's entry, so loops over the others start at 1.
 * In the chaos modes _hasWin lets only the first result count.
 */
#include "game/race/director/PlayerController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/collections/ListExtension.h"
#include "game/race/director/FinishLineBehaviour.h"
#include "game/race/runners/RunnerSkills.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/random/Random.h"
#include "platform/render/RenderFields.h"

SKYDASH_REGISTER_COMPONENT(PlayerController);

using Orvane::Tools::Extensions::ListExtension;
using platform::Ref;
using platform::SceneObject;

namespace {

constexpr float kWarningDistance = 30;
constexpr float kChickCatchUpGap = 8;
constexpr float kChickSlowDownRange = 120;

// An object queued for destruction can still be reached through its Ref, so a null test alone
// would accept spawn points and pieces that are about to vanish.
bool Alive(const SceneObject* object) {
    return object && !object->IsDestroyPending();
}

}  // namespace

void PlayerController::Reflect(platform::TypeBuilder<PlayerController>& type) {
    type.Field("_gameController", &PlayerController::_gameController)
        .Field("_patternController", &PlayerController::_patternController)
        .Field("_nameController", &PlayerController::_nameController)
        .Field("_playerBehaviours", &PlayerController::_playerBehaviours)
        .Field("_playerBehavioursChase", &PlayerController::_playerBehavioursChase)
        .Field("_raceSpawns", &PlayerController::_raceSpawns)
        .Field("_eagleSpawns", &PlayerController::_eagleSpawns)
        .Field("_textPlayerRank", &PlayerController::_textPlayerRank)
        .Field("_sliderPlayerZ", &PlayerController::_sliderPlayerZ)
        .Field("_chasedEnemiesGo", &PlayerController::_chasedEnemiesGo)
        .Field("_raceEnemiesGo", &PlayerController::_raceEnemiesGo)
        .Field("_matPlayer1", &PlayerController::_matPlayer1)
        .Field("_matPlayer2", &PlayerController::_matPlayer2)
        .Field("_playerRef", &PlayerController::_playerRef)
        .Field("_chickBehaviours", &PlayerController::_chickBehaviours)
        .Field("_eagle", &PlayerController::_eagle)
        .Field("_getCaughtEffect", &PlayerController::_getCaughtEffect)
        .Field("_finishLine", &PlayerController::_finishLine)
        .Field("_playMode", &PlayerController::_playMode)
        .Field("_hasWin", &PlayerController::_hasWin)
        .Field("_disBetweenEagleAndPlayer", &PlayerController::_disBetweenEagleAndPlayer);
}

// --- the parts of the game the director talks to ---

RaceFlow* PlayerController::Flow() {
    // A linked object takes precedence over the seam even when it has no RaceFlow component: the
    // result is then null, not the scene's flow. Track and Names resolve the same way, so callers
    // test the pointer on each use.
    if (SceneObject* object = _gameController.Get()) return object->GetComponent<RaceFlow>();
    return _flowSeam.Get();
}

RaceTrack* PlayerController::Track() {
    if (SceneObject* object = _patternController.Get()) return object->GetComponent<RaceTrack>();
    return _trackSeam.Get();
}

RaceNames* PlayerController::Names() {
    if (SceneObject* object = _nameController.Get()) return object->GetComponent<RaceNames>();
    return _namesSeam.Get();
}

RaceShop* PlayerController::Shop() {
    return _shopSeam.Get();
}

ChaosEagle* PlayerController::Eagle() const {
    // Null both when no eagle is linked and when the linked runner is not a ChaosEagle. Such a
    // runner is still placed and updated, but gets no target and no win handler.
    return dynamic_cast<ChaosEagle*>(_eagle.Get());
}

int PlayerController::Stage() {
    RaceFlow* flow = Flow();
    // Without a flow the stage reads as 0, which puts the director on the path of the opening
    // stages: no track pieces, no outfits for bots and no ranking.
    return flow ? flow->GetCurrentStage() : 0;
}

PlayerBehaviour* PlayerController::Player() const {
    return _playerBehaviours.empty() ? nullptr : _playerBehaviours.front().Get();
}

PlayerController::Pieces PlayerController::CurrentPieces() {
    Pieces pieces;
    if (Stage() < 2) return pieces;
    const RaceTrack* track = Track();
    const Pieces& source = track ? track->GetPatternSpawneds() : _patternSpawneds;
    for (const Ref<PatternBehaviour>& piece : source) {
        if (piece && Alive(&piece->Object())) pieces.push_back(piece);
    }
    // Assigned only after the loop, because without a track source refers to _patternSpawneds
    // itself and would change while being read.
    _patternSpawneds = pieces;
    return pieces;
}

void PlayerController::BuildChaseSpawns(const Pieces& pieces) {
    _chaseSpawns.clear();
    // Only the first two pieces give chase spawns: with 3 and 4 points they make 7. The points
    // stay in track order until ShuffleSpawns mixes them.
    for (size_t i = 0; i < pieces.size() && i < 2; ++i) {
        if (!pieces[i]) continue;
        for (const auto& spawn : pieces[i]->GetPlayerSpawnTransform()) _chaseSpawns.push_back(spawn);
    }
}

void PlayerController::ShuffleSpawns() {
    // The first race spawn is the player's and stays out of the shuffle: of 5 spawns, 4 are left
    // for bots and chicks. The size test gives an empty range for one spawn or none, since begin()
    // + 1 on an empty list would be invalid. _raceSpawns itself keeps its order, which Init and
    // Reset rely on when they read front().
    _shuffledRaceSpawns.assign(_raceSpawns.size() > 1 ? _raceSpawns.begin() + 1 : _raceSpawns.end(), _raceSpawns.end());
    ListExtension::Shuffle(_shuffledRaceSpawns);
    ListExtension::Shuffle(_chaseSpawns);
}

namespace {

// Spawn lists come from the scene and the track pieces: an index past the end wraps round, with a data error.
glm::vec3 SpawnFrom(const std::vector<Ref<SceneObject>>& spawns, int index, const char* kind) {
    if (spawns.empty()) {
        platform::Log::Errorf("PlayerController: no {} spawn point for spawn {}; the runner starts at the origin", kind,
                              index);
        return glm::vec3(0.0f);
    }
    const int count = static_cast<int>(spawns.size());
    if (index < 0 || index >= count) {
        // Adding count brings a negative remainder back into range: with 4 points, index 6 gives
        // 2, and index -1 gives (-1 + 4) % 4 = 3.
        const int wrapped = ((index % count) + count) % count;
        platform::Log::Errorf("PlayerController: {} spawn {} is past the {} spawn points; spawn {} is used instead",
                              kind, index, count, wrapped);
        index = wrapped;
    }
    const SceneObject* spawn = spawns[static_cast<size_t>(index)].Get();
    if (!Alive(spawn)) {
        platform::Log::Errorf("PlayerController: {} spawn point {} is gone; the runner starts at the origin", kind,
                              index);
        return glm::vec3(0.0f);
    }
    return spawn->GetTransform().Position();
}

}  // namespace

glm::vec3 PlayerController::RaceSpawn(int index) {
    return SpawnFrom(_shuffledRaceSpawns, index, "race");
}

glm::vec3 PlayerController::SpawnOf(int index) {
    // Maps an index in _allPlayers to a spawn, race bots first and chasers after them. With
    // _nbPlayer 4, runner 1 takes race spawn 0, runner 3 race spawn 2 and runner 4 chase spawn 0.
    // Index 0, the player, must not come here: it would ask for race spawn -1.
    if (index < _nbPlayer) return RaceSpawn(index - 1);
    return SpawnFrom(_chaseSpawns, index - _nbPlayer, "chase");
}

glm::vec3 PlayerController::EagleSpawn() const {
    const SceneObject* spawn = _eagleSpawns.Get();
    return spawn ? spawn->GetTransform().Position() : glm::vec3(0.0f);
}

// Visits the runners of the current mode, so _playMode must be set before it is used. In both
// chaos modes the linked eagle comes first, even in the eagle mode, where its object is inactive.
// Empty Refs are skipped.
template <class F>
void PlayerController::ForEachRacer(F&& action) {
    if (_playMode != PlayMode::normal) {
        if (PlayerBehaviour* eagle = _eagle.Get()) action(*eagle);
        for (const auto& runner : _allChaosPlayers) {
            if (runner) action(*runner);
        }
        return;
    }
    for (const auto& runner : _allPlayers) {
        if (runner) action(*runner);
    }
}

// Starts at 1 because entry 0 of the chaos list is the player's own runner, which must not be
// frozen, buffed or hidden along with the others.
template <class F>
void PlayerController::ForEachAIChick(F&& action) {
    for (size_t i = 1; i < _allChaosPlayers.size(); ++i) {
        if (PlayerBehaviour* chick = _allChaosPlayers[i].Get()) action(*chick);
    }
}

void PlayerController::FreezeChicks() {
    ForEachAIChick([](PlayerBehaviour& chick) { chick.Death(); });
}

void PlayerController::StartEndRoutine(platform::Routine routine) {
    _routine = StartRoutine(std::move(routine));
}

// Called when a race starts and when a result falls. Otherwise EagleHeadStart could wake after the
// race is decided and call Play on a player who has already won or lost.
void PlayerController::CancelDelayedStart() {
    StopRoutine(_eagleHeadStart);
    _eagleHeadStart = {};
}

// --- race set-up ---

void PlayerController::Init(const Pieces& pieces) {
    _chaseMode = true;
    if (RaceNames* names = Names()) names->Init();
    _nbPlayer = static_cast<int>(_playerBehaviours.size());
    _nbChasePlayer = static_cast<int>(_playerBehavioursChase.size());
    _nbAllPlayer = _nbPlayer;
    _allPlayers = _playerBehaviours;
    _allChaosPlayers = _chickBehaviours;
    if (SceneObject* chased = _chasedEnemiesGo.Get()) chased->SetActive(true);
    const int stage = Stage();
    _patternSpawneds = stage < 2 ? Pieces{} : pieces;
    _chaseSpawns.clear();
    if (_chaseMode) {
        _nbAllPlayer = _nbPlayer + _nbChasePlayer;
        if (!_patternSpawneds.empty()) BuildChaseSpawns(_patternSpawneds);
        // Chasers go behind the race runners, an order SpawnOf and ReplacePlayer depend on. With 4
        // race runners and 6 chasers the total is 10 and the chasers hold indexes 4 to 9.
        _allPlayers.insert(_allPlayers.end(), _playerBehavioursChase.begin(), _playerBehavioursChase.end());
    }
    // Spawns are handed out by index, so both lists must be filled and shuffled before the first
    // SpawnOf or RaceSpawn. A later shuffle does not move runners already placed.
    ShuffleSpawns();

    if (PlayerBehaviour* player = Player()) {
        const SceneObject* start = _raceSpawns.empty() ? nullptr : _raceSpawns.front().Get();
        player->Init(start ? start->GetTransform().Position() : glm::vec3(0.0f), _chaseMode);
    }
    // Below stage 2 there are no pieces and so no chase spawns. The bots are initialised at the
    // origin with both enemy objects switched off, and SpawnOf is not asked, as it would log an
    // error for each missing point.
    if (stage < 2) {
        if (SceneObject* chased = _chasedEnemiesGo.Get()) chased->SetActive(false);
        if (SceneObject* race = _raceEnemiesGo.Get()) race->SetActive(false);
        for (size_t i = 1; i < _allPlayers.size(); ++i) {
            if (PlayerBehaviour* bot = _allPlayers[i].Get()) bot->Init(glm::vec3(0.0f), _chaseMode);
        }
    } else {
        for (size_t i = 1; i < _allPlayers.size(); ++i) {
            if (PlayerBehaviour* bot = _allPlayers[i].Get()) bot->Init(SpawnOf(static_cast<int>(i)), _chaseMode);
        }
    }
    // The handlers hold a Ref and test it when they fire, so an event raised after the director is
    // gone does nothing instead of using a dangling this.
    const Ref<PlayerController> self(this);
    for (size_t i = 1; i < _allChaosPlayers.size(); ++i) {
        PlayerBehaviour* chick = _allChaosPlayers[i].Get();
        if (!chick) continue;
        chick->Init(RaceSpawn(static_cast<int>(i) - 1), false);
        chick->ChickGetCaughtHandler.AddListener([self](glm::vec3 position) {
            if (self) self->ChickGetCaught(position);
        });
    }
    _curPlayerBehaviour = Player();
    if (PlayerBehaviour* eagle = _eagle.Get()) {
        eagle->Init(EagleSpawn(), false);
        if (ChaosEagle* hunter = Eagle()) {
            hunter->EagleWinHandler().AddListener([self] {
                if (self) self->AIEagleWin();
            });
            // The eagle's first target is the player's chick, until a ranking in the chick mode
            // picks another.
            hunter->SetEagleTarget(_allChaosPlayers.empty() ? nullptr : _allChaosPlayers.front().Get());
        }
    }
    CheckPositions(false);
    SetIAName();
}

void PlayerController::Play(PlayMode mode) {
    CancelDelayedStart();
    _timer = platform::Time::ScaledTime();
    _playMode = mode;
    _hasWin = false;
    _racing = true;
    if (FinishLineBehaviour* finish = _finishLine.Get()) finish->ListAllBehavoiour.clear();
    SetChaosPlayersState(mode);
    if (mode == PlayMode::normal) {
        SetNormalPlayersActive(true);
        _curPlayerBehaviour = Player();
        if (PlayerBehaviour* player = _curPlayerBehaviour.Get()) player->SetSphereCollider(0.5f);
        for (const auto& runner : _allPlayers) {
            if (runner) runner->Play();
        }
        return;
    }
    SetNormalPlayersActive(false);
    _curPlayerBehaviour = _allChaosPlayers.empty() ? nullptr : _allChaosPlayers.front().Get();
    ForEachAIChick([](PlayerBehaviour& chick) { chick.Play(); });
    PlayerBehaviour* player = _curPlayerBehaviour.Get();
    if (mode == PlayMode::chaos_Chick) {
        if (PlayerBehaviour* eagle = _eagle.Get()) eagle->Play();
        // The chick mode runs with one chick fewer: the last of the list is stopped and hidden,
        // after the loop above has started it. The size test keeps entry 0, the player's chick,
        // from being the one removed.
        if (_allChaosPlayers.size() > 1) {
            if (PlayerBehaviour* last = _allChaosPlayers.back().Get()) {
                last->Death();
                last->Object().SetActive(false);
            }
        }
        if (player) {
            player->SetEagle(false);
            player->SetSphereCollider(0.35f);
            player->Play();
        }
        return;
    }
    // The eagle mode: the player's eagle waits while the chicks get a head start at several times their speed.
    if (PlayerBehaviour* eagle = _eagle.Get()) eagle->Death();
    if (player) {
        player->SetArrow(false);
        player->SetEagle(true);
        // The player's runner is held through Death until EagleHeadStart calls Play on it, three
        // seconds of game time later. Meanwhile the chicks already run, each with its own buff
        // factor between 2.5 and 4.5.
        player->Death();
        player->SetSphereCollider(0.6f);
    }
    ForEachAIChick([](PlayerBehaviour& chick) { chick.StartBuff(platform::Random::Range(2.5f, 4.5f)); });
    _eagleHeadStart = StartRoutine(EagleHeadStart());
}

platform::Routine PlayerController::EagleHeadStart() {
    co_await platform::WaitSeconds(3);
    ForEachAIChick([](PlayerBehaviour& chick) { chick.StopBuff(); });
    // Read after the wait, not captured before it, so a runner destroyed in the meantime is
    // skipped. The buffs are already off when the player is released.
    if (PlayerBehaviour* player = _curPlayerBehaviour.Get()) player->Play();
}

void PlayerController::BeforePlay() {
    if (PlayerBehaviour* player = _curPlayerBehaviour.Get()) player->BeforePlay();
}

void PlayerController::Reset(const Pieces& pieces, bool daily) {
    _racing = false;
    // Ends the result routines, the bots' finishes and the head start before anyone is moved; one
    // still running could act on runners already placed for the next race. The two stored handles
    // are cleared because their routines are gone.
    StopAllRoutines();
    _routine = {};
    _eagleHeadStart = {};
    const int stage = Stage();
    _patternSpawneds = stage < 2 ? Pieces{} : pieces;
    if (stage == 2) {
        if (SceneObject* chased = _chasedEnemiesGo.Get()) chased->SetActive(true);
    }
    if (_chaseMode && !_patternSpawneds.empty()) BuildChaseSpawns(_patternSpawneds);
    ShuffleSpawns();
    if (PlayerBehaviour* player = _curPlayerBehaviour.Get()) {
        const SceneObject* start = _raceSpawns.empty() ? nullptr : _raceSpawns.front().Get();
        player->Reset(start ? start->GetTransform().Position() : glm::vec3(0.0f));
    }
    // The chaos races start from the race spawns, not from the pieces: their chicks and eagle go back there on every
    // track, or the next chaos race would begin with them where the last one ended (at its finish).
    for (size_t i = 1; i < _allChaosPlayers.size(); ++i) {
        if (PlayerBehaviour* chick = _allChaosPlayers[i].Get()) chick->Reset(RaceSpawn(static_cast<int>(i) - 1));
    }
    if (PlayerBehaviour* eagle = _eagle.Get()) eagle->Reset(EagleSpawn());
    // Without pieces, as below stage 2, the reset ends here: the bots are not moved or renamed,
    // the ranking is not refreshed and a daily request is not carried out.
    if (_patternSpawneds.empty()) return;
    for (size_t i = 1; i < _allPlayers.size(); ++i) {
        if (PlayerBehaviour* bot = _allPlayers[i].Get()) bot->Reset(SpawnOf(static_cast<int>(i)));
    }
    CheckPositions(false);
    SetIAName();
    // Comes last, because ReplacePlayer overrides the chase spawns and the positions set above
    // with those of the daily piece.
    if (daily) ReplacePlayer(true);
}

// Moves the player and the chasing bots to fresh spawns, from the daily piece or from the current
// track, while the race bots stay where they are. If the daily piece is gone the chase spawns are
// empty, and SpawnFrom puts the chasers at the origin with an error.
void PlayerController::ReplacePlayer(bool daily) {
    if (daily) {
        _chaseSpawns.clear();
        if (PatternBehaviour* piece = _dailyPattern.Get(); piece && Alive(&piece->Object())) {
            _chaseSpawns = piece->GetPlayerSpawnTransform();
        }
    } else {
        const Pieces pieces = CurrentPieces();
        BuildChaseSpawns(pieces);
        // The end point of the third piece is handed to the track as the end of the race; with two
        // pieces or fewer nothing is handed over.
        if (pieces.size() > 2) {
            if (RaceTrack* track = Track()) track->SetEndGameZPosition(pieces[2]->GetEndPointPosition());
        }
    }
    ShuffleSpawns();
    if (PlayerBehaviour* player = _curPlayerBehaviour.Get()) {
        const SceneObject* start = _raceSpawns.empty() ? nullptr : _raceSpawns.front().Get();
        player->SpawnAtPosition(start ? start->GetTransform().Position() : glm::vec3(0.0f));
    }
    // The chasing bots follow the race bots in _allPlayers.
    for (size_t i = static_cast<size_t>(std::max(_nbPlayer, 1)); i < _allPlayers.size(); ++i) {
        // With 4 race runners and 6 chasers this moves indexes 4 to 9 onto chase spawns 0 to 5.
        // The lower bound of 1 keeps the player's entry out even if _nbPlayer is 0.
        if (PlayerBehaviour* bot = _allPlayers[i].Get()) bot->SpawnAtPosition(SpawnOf(static_cast<int>(i)));
    }
    SetNormalPlayersActive(true);
}

// --- each frame and each physics step ---

void PlayerController::PlayersUpdate() {
    ForEachRacer([](PlayerBehaviour& runner) { runner.UpdatePlayer(); });
    // Ranking sorts the runners and resets bot speeds or the eagle's target, so it runs at
    // intervals, not each frame. CheckPositions itself restarts _timer, so a call from elsewhere
    // postpones the next one.
    if (platform::Time::ScaledTime() - _timer > kRankingInterval) CheckPositions(false);
}

void PlayerController::PlayersFixedUpdate() {
    PlayerBehaviour* player = _curPlayerBehaviour.Get();
    // Only the distance along z counts for the warning: eagle at 100 and player at 125 gives 25
    // and shows it, while exactly 30 does not. Once a result has fallen the branch is skipped, so
    // it cannot switch the warning back on.
    if (_playMode == PlayMode::chaos_Chick && !_hasWin) {
        PlayerBehaviour* eagle = _eagle.Get();
        if (eagle && player) {
            const float d = std::abs(eagle->GetZPosition() - player->GetZPosition());
            _disBetweenEagleAndPlayer = d;
            if (RaceFlow* flow = Flow()) flow->ActiveUIWarning(d < kWarningDistance);
        }
    }
    if (_playMode == PlayMode::chaos_Eagle && player) {
        const glm::vec3 eaglePosition = player->GetTransform().Position();
        const float playerZ = eaglePosition.z;
        ForEachAIChick([playerZ](PlayerBehaviour& chick) {
            const PlayerState state = chick.CurrentState();
            // A chick more than 8 behind the player's eagle is boosted at each physics step,
            // unless it is jumping or running on a wall. With the eagle at 100, a chick at 90
            // gives -10 and is boosted; one at 95 gives -5 and is not.
            if (chick.GetZPosition() - playerZ < -kChickCatchUpGap && state != PlayerState::JUMPING &&
                state != PlayerState::WALL_RUNNING) {
                chick.ChickAddBoost();
            }
        });
        PlayerBehaviour* nearest = nullptr;
        float nearestDistance = 0;
        ForEachAIChick([&](PlayerBehaviour& chick) {
            chick.CheckPosition(eaglePosition);
            chick.SetArrow(false);
            // Chicks level with the player or behind are passed over: no Nerf, no arrow. Ahead,
            // the value given to Nerf grows with the lead: 60 gives 0.5, and from 120 on it stays
            // at 1.
            const float dz = chick.GetZPosition() - playerZ;
            if (dz <= 0) return;
            chick.Nerf(std::clamp(dz / kChickSlowDownRange, 0.0f, 1.0f));
            // A caught chick is hidden: the arrow would point at nothing.
            if (chick.IsDead()) return;
            const float distance = glm::distance(chick.GetTransform().Position(), eaglePosition);
            if (!nearest || distance < nearestDistance) {
                nearest = &chick;
                nearestDistance = distance;
            }
        });
        // Set after the loop, which has cleared the chicks' arrows, so at most one of them carries
        // it. Nearest means full distance in space, not just z, among living chicks ahead; at
        // equal distance the earlier one in the list keeps it.
        if (nearest) nearest->SetArrow(true);
    }
    ForEachRacer([](PlayerBehaviour& runner) { runner.FixedUpdatePlayer(); });
}

void PlayerController::CheckPositions(bool /*unused*/) {
    _timer = platform::Time::ScaledTime();
    PlayerBehaviour* current = _curPlayerBehaviour.Get();
    // On these stages the place is fixed at 1 and no bot speed or eagle target is touched, but the
    // rank text and the slider below are still updated.
    if (Stage() < 2) {
        if (current) {
            current->SetPlace(1);
            current->SetCourroneFalseTuto();
        }
    } else {
        const bool normal = _playMode == PlayMode::normal;
        const auto& source = normal ? _allPlayers : _allChaosPlayers;
        _playerOrderBy.clear();
        for (const auto& runner : source) {
            if (runner) _playerOrderBy.push_back(runner);
        }
        // Stable: at equal z the earlier runner of the list (the player first) takes the better place.
        std::stable_sort(_playerOrderBy.begin(), _playerOrderBy.end(),
                         [](const Ref<PlayerBehaviour>& a, const Ref<PlayerBehaviour>& b) {
                             return a->GetZPosition() > b->GetZPosition();
                         });
        for (size_t i = 0; i < _playerOrderBy.size(); ++i) {
            const int place = static_cast<int>(i) + 1;
            if (normal) {
                _playerOrderBy[i]->SetPlace(place);
            } else {
                _playerOrderBy[i]->SetChaosPlace(place);
            }
        }
        if (normal) {
            if (const PlayerBehaviour* player = Player()) {
                // The bots' speeds are matched to the player's z only here, so the adjustment
                // follows the ranking interval and not the frame rate.
                const float playerZ = player->GetZPosition();
                for (size_t i = 1; i < _allPlayers.size(); ++i) {
                    if (PlayerBehaviour* bot = _allPlayers[i].Get()) bot->SetSpeedBasedOnPlayerPosition(playerZ);
                }
            }
        } else if (_playMode == PlayMode::chaos_Chick) {
            PlayerBehaviour* own = _allChaosPlayers.empty() ? nullptr : _allChaosPlayers.front().Get();
            // Walks the ranking from its end, so the eagle hunts the living chick furthest back
            // and turns to the player's chick only when no other is alive. In a field of four with
            // the player second and the last one dead, the third is the target, although the
            // player is still running.
            PlayerBehaviour* target = own;
            for (auto it = _playerOrderBy.rbegin(); it != _playerOrderBy.rend(); ++it) {
                if (it->Get() != own && !(*it)->IsDead()) {
                    target = it->Get();
                    break;
                }
            }
            _lastAlivePlayer = target;
            if (ChaosEagle* hunter = Eagle()) hunter->SetEagleTarget(target);
            for (const auto& chick : _allChaosPlayers) {
                if (chick) chick->SetArrow(chick == target);
            }
        }
    }
    if (!current) return;
    if (platform::Text* text = _textPlayerRank.Get()) text->SetText(fmt::format("第{}名", current->GetPlace()));
    if (platform::Slider* slider = _sliderPlayerZ.Get()) {
        const RaceTrack* track = Track();
        const float end = track ? track->GetEndGameZPosition() : 0.0f;
        // No finish yet (0) shows no progress; behind the start is 0 and past the finish 1.
        const float progress = end != 0 ? std::clamp(current->GetZPosition() / end, 0.0f, 1.0f) : 0.0f;
        // clamp lets a NaN through because its comparisons are false, so a broken position or
        // finish is caught here and shows as no progress. Normally z 50 with the finish at 200
        // gives 0.25.
        slider->SetValue(std::isfinite(progress) ? progress : 0.0f);
    }
}

// --- results ---

void PlayerController::PassFinishLine(PlayerBehaviour& runner) {
    // The normal race leaves _hasWin false, so bots that cross after the player still reach their
    // own EnemyWin below.
    if (_hasWin) return;
    PlayerBehaviour* current = _curPlayerBehaviour.Get();
    switch (_playMode) {
        case PlayMode::normal: {
            if (&runner != current) {
                StartRoutine(runner.EnemyWin());
                return;
            }
            _racing = false;
            StartEndRoutine(runner.Win());
            const int stage = Stage();
            // Places are refreshed only at intervals, so without this ranking EndGame could
            // receive a place from before the last overtaking. Below stage 2 the reported place is
            // always 1.
            if (stage >= 2) CheckPositions(false);
            CancelDelayedStart();
            if (RaceFlow* flow = Flow()) flow->EndGame(stage < 2 ? 1 : runner.GetPlace());
            for (size_t i = 1; i < _playerBehaviours.size(); ++i) {
                if (PlayerBehaviour* bot = _playerBehaviours[i].Get()) bot->Death();
            }
            return;
        }
        case PlayMode::chaos_Eagle:
            // In the eagle mode the first crossing is a loss whoever makes it, a chick or the
            // player's eagle: the hunt has to be over before the line.
            _hasWin = true;
            FreezeChicks();
            CancelDelayedStart();
            if (current) StartEndRoutine(current->Lose(&current->Object()));
            if (RaceFlow* flow = Flow()) flow->EndGame(false);
            return;
        case PlayMode::chaos_Chick: {
            platform::Log::Info("PassFinishLine");
            PlayerBehaviour* eagle = _eagle.Get();
            // Another chick only plays its own finish and the race goes on. It is won when the
            // player's chick arrives, and also when the eagle itself reaches the line.
            if (&runner != current && &runner != eagle) {
                StartRoutine(runner.EnemyWin());
                return;
            }
            _hasWin = true;
            FreezeChicks();
            if (eagle) eagle->Death();
            if (current) StartEndRoutine(current->Win());
            CancelDelayedStart();
            if (RaceFlow* flow = Flow()) {
                flow->EndGame(true);
                flow->ActiveUIWarning(false);
            }
            return;
        }
    }
}

void PlayerController::ChickGetCaught(const glm::vec3& position) {
    platform::Log::Info("ChickGetCaught");
    // Comes before the mode test, so a catch made in the chick mode shows the effect too, although
    // only the eagle mode goes on to look for a win.
    PlayGetCaughtEffect(position);
    if (_playMode != PlayMode::chaos_Eagle) return;
    platform::Log::Info("chaos_Eagle");
    // A decided race takes no second result.
    if (_hasWin) return;
    bool anyAlive = false;
    // The caught chick must already report IsDead when its handler fires; otherwise the last catch
    // would count it as alive and the race would go on.
    ForEachAIChick([&anyAlive](PlayerBehaviour& chick) { anyAlive = anyAlive || !chick.IsDead(); });
    if (anyAlive) return;
    platform::Log::Info("PlayerEagleWin");
    PlayerEagleWin();
}

void PlayerController::PlayerEagleWin() {
    if (_hasWin) return;
    // Raised before FreezeChicks, so a catch or a crossing reported from here on finds the race
    // decided and cannot end it twice. AIEagleWin and the chaos finishes keep the same order.
    _hasWin = true;
    FreezeChicks();
    if (PlayerBehaviour* current = _curPlayerBehaviour.Get()) StartEndRoutine(current->Win());
    CancelDelayedStart();
    if (RaceFlow* flow = Flow()) flow->EndGame(true);
}

void PlayerController::AIEagleWin() {
    if (_hasWin) return;
    _hasWin = true;
    FreezeChicks();
    PlayerBehaviour* eagle = _eagle.Get();
    if (eagle) eagle->Death();
    if (PlayerBehaviour* current = _curPlayerBehaviour.Get()) {
        // Lose receives the eagle's object here, or null without an eagle, whereas a loss at the
        // finish line passes the player's own object.
        StartEndRoutine(current->Lose(eagle ? &eagle->Object() : nullptr));
    }
    CancelDelayedStart();
    if (RaceFlow* flow = Flow()) {
        flow->EndGame(false);
        flow->ActiveUIWarning(false);
    }
}

// --- names and outfits ---

void PlayerController::ApplyNerf() {
    for (size_t i = 1; i < _allPlayers.size(); ++i) {
        if (PlayerBehaviour* bot = _allPlayers[i].Get()) bot->ApplyNerf(true);
    }
}

void PlayerController::SetIAName() {
    if (RaceNames* source = Names()) {
        // Bots are numbered from 1 and names from 0: with 3 names, bots 1 to 5 get names 0, 1, 2,
        // 0 and 1. With no names at all the bots keep what they have, and EquipEnemies runs in
        // either case.
        const std::vector<std::string> names = source->GetEnemyNames();
        // More bots than names: the names come round again.
        for (size_t i = 0; !names.empty() && i + 1 < _allPlayers.size(); ++i) {
            if (PlayerBehaviour* bot = _allPlayers[i + 1].Get()) bot->SetName(names[i % names.size()]);
        }
    }
    EquipEnemies();
}

// Needs stage 2 or later, a shop, at least one skin that is not native and one tag; if one of
// these is lacking the bots keep their present outfits. The first remaining skin and the first tag
// form the default outfit.
void PlayerController::EquipEnemies() {
    const int stage = Stage();
    if (stage < 2) return;
    RaceShop* shop = Shop();
    if (!shop) return;
    std::vector<ShopLook> skins;
    for (ShopLook& look : shop->GetCategoryItems("Skins")) {
        if (!look.native) skins.push_back(std::move(look));
    }
    const std::vector<ShopLook> tags = shop->GetCategoryItems("Tags");
    if (skins.empty() || tags.empty()) {
        platform::Log::Error("PlayerController: the shop has no skin or no tag for the bots");
        return;
    }
    std::vector<PlayerBehaviour*> bots;
    for (size_t i = 1; i < _allPlayers.size(); ++i) {
        if (PlayerBehaviour* bot = _allPlayers[i].Get()) bots.push_back(bot);
    }
    const int n = _nbAllPlayer;
    auto dress = [this](PlayerBehaviour& bot, const ShopLook& skin, const ShopLook& tag) {
        bot.EquipSkin(skin.figure, platform::TemplateRef(), tag.preview, _matPlayer1, _matPlayer2);
    };
    // Too few runners for the varied middle band: everybody wears the default outfit.
    if (n < 4) {
        for (PlayerBehaviour* bot : bots) dress(*bot, skins.front(), tags.front());
        return;
    }
    const int k = std::min(n, stage);
    const int a = PlayerBehaviour::WholeRandom(3, n - 1);
    // Bots are drawn in random order, so j is a bot's turn, not its index. Turns below k get a
    // random outfit, except for a run of k / 5 + 1 turns starting at a; the others get the
    // default. With n 10, stage 12 and a 4, k is 10: turns 4 to 6 are default, turns 1 to 3 and 7
    // to 9 random. At stage 2, k is 2 and only turn 1 can vary.
    for (int j = 1; !bots.empty(); ++j) {
        const int pick = platform::Random::Range(0, static_cast<int>(bots.size()));
        PlayerBehaviour* bot = bots[static_cast<size_t>(pick)];
        bots.erase(bots.begin() + pick);
        const bool varied = j < k && (j < a || j >= a + k / 5 + 1);
        if (varied) {
            const ShopLook& skin =
                skins[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(skins.size())))];
            const ShopLook& tag = tags[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(tags.size())))];
            dress(*bot, skin, tag);
        } else {
            dress(*bot, skins.front(), tags.front());
        }
    }
}

void PlayerController::Dress(PlayerBehaviour& runner, const std::optional<ShopLook>& skin,
                             const std::optional<ShopLook>& trail, const std::optional<ShopLook>& tag) {
    // An item that was not chosen reaches EquipSkin as an empty template or a null picture, so
    // callers can pass on an empty optional without testing it.
    runner.EquipSkin(skin ? skin->figure : platform::TemplateRef(), trail ? trail->trail : platform::TemplateRef(),
                     tag ? tag->preview : nullptr, _matPlayer1, _matPlayer2);
}

void PlayerController::SetVisualScale(PlayerBehaviour* runner, float scale) {
    if (!runner) return;
    if (SceneObject* visual = runner->PlayerVisual()) visual->GetTransform().SetLocalScale(glm::vec3(scale));
}

void PlayerController::EquipPlayer() {
    EquipPlayerSkin();
    EquipPlayerSize();
}

void PlayerController::EquipPlayerSkin() {
    PlayerBehaviour* runner = _curPlayerBehaviour.Get();
    RaceShop* shop = Shop();
    if (!runner || !shop) return;
    Dress(*runner, shop->GetShowSelectedItem("Skins"), shop->GetShowSelectedItem("Trails"),
          shop->GetShowSelectedItem("Tags"));
}

void PlayerController::EquipPlayerSize() {
    PlayerBehaviour* runner = _curPlayerBehaviour.Get();
    if (!runner || !runner->PlayerVisual()) return;
    if (RunnerSkills* manager = _skillsSeam.Get()) manager->SizeIncrease(runner->PlayerVisual()->GetTransform());
}

// Puts the visual back to scale 1, undoing EquipPlayerSize as well as the 1.6 and 0.6 of the eagle
// and chick outfits. It acts on the current runner, so call it before a mode change replaces that
// runner, or the former one stays scaled.
void PlayerController::EquipPlayerInitSize() {
    SetVisualScale(_curPlayerBehaviour.Get(), 1);
}

void PlayerController::EquipEagleSkin() {
    PlayerBehaviour* runner = _curPlayerBehaviour.Get();
    if (RaceShop* shop = Shop(); runner && shop) {
        Dress(*runner, shop->GetSpecialSkin("eagleskin"), shop->GetShowSelectedItem("Trails"),
              shop->GetShowSelectedItem("Tags"));
    }
    // Outside the shop test on purpose of order: the size is applied after dressing, and also when
    // there is no shop to dress from. A null runner is ignored.
    SetVisualScale(runner, 1.6f);
}

void PlayerController::EquipChickSkin() {
    PlayerBehaviour* runner = _curPlayerBehaviour.Get();
    if (RaceShop* shop = Shop(); runner && shop) {
        Dress(*runner, shop->GetSpecialSkin("chick"), shop->GetShowSelectedItem("Trails"),
              shop->GetShowSelectedItem("Tags"));
    }
    SetVisualScale(runner, 0.6f);
}

// The array holds skin, trail and tag in that order, and an empty slot falls back to the selected
// item of its category. With only a trail given, the preview wears it with the selected skin and
// tag. The runner dressed is _playerRef, not _curPlayerBehaviour.
void PlayerController::PlayerSkinShow(const std::array<std::optional<ShopLook>, 3>& items) {
    PlayerBehaviour* preview = _playerRef.Get();
    RaceShop* shop = Shop();
    if (!preview || !shop) return;
    Dress(*preview, items[0] ? items[0] : shop->GetShowSelectedItem("Skins"),
          items[1] ? items[1] : shop->GetShowSelectedItem("Trails"),
          items[2] ? items[2] : shop->GetShowSelectedItem("Tags"));
}

// Dresses the runners of _allPlayers in the first item of each category; an empty category gives
// no item instead of reading front() of an empty list. Only the player gets the trail.
void PlayerController::ResetAllSkin() {
    RaceShop* shop = Shop();
    if (!shop) return;
    const auto first = [shop](std::string_view category) -> std::optional<ShopLook> {
        std::vector<ShopLook> items = shop->GetCategoryItems(category);
        if (items.empty()) return std::nullopt;
        return items.front();
    };
    const std::optional<ShopLook> skin = first("Skins");
    const std::optional<ShopLook> trail = first("Trails");
    const std::optional<ShopLook> tag = first("Tags");
    const PlayerBehaviour* player = Player();
    for (const auto& runner : _allPlayers) {
        if (!runner) continue;
        Dress(*runner, skin, runner == player ? trail : std::nullopt, tag);
    }
}

void PlayerController::PlayerFrameIn() {
    if (PlayerBehaviour* preview = _playerRef.Get()) preview->FrameIn();
}

void PlayerController::PlayerIdle() {
    if (PlayerBehaviour* preview = _playerRef.Get()) preview->SetIdle();
}

void PlayerController::PlaySelfIdle() {
    if (PlayerBehaviour* player = Player()) player->SetIdleTrigger();
}

void PlayerController::PlayerShow() {
    if (PlayerBehaviour* player = Player()) player->SetShow();
}

// --- visibility and small settings ---

void PlayerController::SetPlayerVisble(bool visible) {
    if (PlayerBehaviour* player = Player()) player->Object().SetActive(visible);
}

// The player's entry is left out, so hiding the bots for a chaos race does not touch it;
// SetPlayerVisble is its own switch.
void PlayerController::SetNormalPlayersActive(bool active) {
    for (size_t i = 1; i < _allPlayers.size(); ++i) {
        if (PlayerBehaviour* bot = _allPlayers[i].Get()) bot->Object().SetActive(active);
    }
}

// This also switches on the last chick, which Play hides again for the chick mode, so it has to
// run before that step. The linked eagle shows only in the chick mode, because in the eagle mode
// the player's runner takes its part.
void PlayerController::SetChaosPlayersState(PlayMode mode) {
    ForEachAIChick([mode](PlayerBehaviour& chick) { chick.Object().SetActive(mode != PlayMode::normal); });
    if (PlayerBehaviour* eagle = _eagle.Get()) eagle->Object().SetActive(mode == PlayMode::chaos_Chick);
}

void PlayerController::SwitchABTestControl() {
    _controlNormal = !_controlNormal;
    if (PlayerBehaviour* player = Player()) player->SetABControl(_controlNormal);
}

void PlayerController::PlayGetCaughtEffect(const glm::vec3& position) {
    platform::ParticleSystem* effect = _getCaughtEffect.Get();
    if (!effect) return;
    effect->GetTransform().SetPosition(position);
    effect->Play();
}

// Outside a race the runners stand in the menu: a finish there would start an end routine and freeze the bots.
void PlayerController::DebugPlayerWin() {
    // A normal finish and Reset lower _racing, but a decided chaos race leaves it up and is
    // recognised by _hasWin, so both are tested.
    if (!_racing || _hasWin) return;
    if (PlayerBehaviour* player = Player()) player->ArriveFinish();
}

// Moves race bot 1 onto the finish line and leaves the rest to the trigger there. PassFinishLine
// then starts the bot's EnemyWin and the race goes on, since only the player's arrival ends a
// normal race.
void PlayerController::DebugEnemyWin() {
    if (!_racing || _playMode != PlayMode::normal || _playerBehaviours.size() < 2) return;
    PlayerBehaviour* bot = _playerBehaviours[1].Get();
    const FinishLineBehaviour* finish = _finishLine.Get();
    if (bot && finish) bot->SpawnAtPosition(finish->GetTransform().Position());
}

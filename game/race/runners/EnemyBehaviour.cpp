/*
 * Puts computer decisions on top of the base runner by feeding the values that the player's input
 * would otherwise set. UpdatePlayer fills the steering offset that Move reads, SetState hooks into
 * take-offs and wall runs, and the ranking call sets _coefReduceSpeed, by which the physics step
 * cuts the forward speed. Offsets are chosen at the moment of take-off and then held through the
 * flight. Play undoes what EnemyWin did at the end of the last race, so a bot can run again
 * without being rebuilt.
 */
#include "game/race/runners/EnemyBehaviour.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/loop/Time.h"
#include "platform/random/Random.h"
#include "platform/routine/Waits.h"
#include "platform/scene/Orientation.h"

SKYDASH_REGISTER_COMPONENT(EnemyBehaviour);

using platform::Orientation;

namespace {

constexpr glm::vec3 kRight = Orientation::kRight;
constexpr glm::vec3 kUp = Orientation::kUp;
constexpr glm::vec3 kWorldForward = Orientation::kForward;

// Easy races: a bot ahead counts as this much further ahead.
constexpr float kNerfDistanceFactor = 1.6f;
// Seconds a bot that crossed the line stays in view.
constexpr double kFinishHideDelay = 3;

// The float parameters select the fractional draw; with two ints Range gives whole numbers and
// leaves out the upper end.
float Draw(float from, float to) {
    return platform::Random::Range(from, to);
}

}  // namespace

void EnemyBehaviour::Reflect(platform::TypeBuilder<EnemyBehaviour>& type) {
    type.Base<PlayerBehaviour>()
        .Field("_textRank", &EnemyBehaviour::_textRank)
        .Field("_textName", &EnemyBehaviour::_textName)
        .Field("_currentMovementMousePosition", &EnemyBehaviour::_currentMovementMousePosition)
        .Field("_wallJumpTimer", &EnemyBehaviour::_wallJumpTimer)
        .Field("_chaseMode", &EnemyBehaviour::_chaseMode)
        .Field("_nerfFirstStages", &EnemyBehaviour::_nerfFirstStages)
        .Field("_lastPlace", &EnemyBehaviour::_lastPlace)
        .Field("_nerfCoef", &EnemyBehaviour::_nerfCoef)
        .Field("_curPos", &EnemyBehaviour::_curPos)
        .Field("_restTimes", &EnemyBehaviour::_restTimes);
}

// The result is the share of forward speed taken away. A bot 85 ahead gets 85 / 170 = 0.5 by the
// plain rule. Under the stronger rule 34 ahead counts as 54.4, which is 0.32 and so falls in the
// band that gives a flat 0.6; 8.5 ahead gives 0.08 times the factor, 0.32 with a factor of 4. The
// cap of 0.9 keeps the bot creeping on until the stretched distance passes 170, about 106 real
// units, where it stops.
float EnemyBehaviour::CatchUpCoefficient(float playerZ, float botZ, bool nerf, float nerfCoef) {
    if (botZ <= playerZ) return 0;
    float d = botZ - playerZ;
    if (nerf) d *= kNerfDistanceFactor;
    const float c = d / kCatchUpRange;
    if (c > 1) return 1;
    if (!nerf) return c;
    if (c > 0.1f && c < 0.5f) return 0.6f;
    return std::min(c * nerfCoef, 0.9f);
}

int EnemyBehaviour::Stage() {
    RaceFlow* flow = _flow.Get();
    return flow ? flow->GetCurrentStage() : 0;
}

void EnemyBehaviour::Init(const glm::vec3& initPosition, bool chaseMode) {
    _chaseMode = chaseMode;
    PlayerBehaviour::Init(initPosition, chaseMode);
}

void EnemyBehaviour::Play() {
    _isDead = false;
    const int stage = Stage();
    ApplyNerf(stage < 6);
    _nerfCoef = stage < 4 ? 4.0f : 2.0f;
    // EnemyWin hid the figure and took the gravity away; both come back here. Resetting _lastPlace
    // makes the first ranking write the label even if the place is the same as last time.
    if (platform::SceneObject* visual = _playerVisual.Get()) visual->SetActive(true);
    SetUseGravity(true);
    _lastPlace = -1;
    PlayerBehaviour::Play();
}

void EnemyBehaviour::UpdatePlayer() {
    if (_isDead) return;
    if (_currentState == PlayerState::WALL_RUNNING &&
        platform::Time::ScaledTime() - _wallJumpTimer > static_cast<double>(kWallRunLimit)) {
        SetState(PlayerState::JUMPING);
    }
    // A rival runs straight and steers only in the air.
    _movementMousePosition = _currentState == PlayerState::JUMPING ? _currentMovementMousePosition : glm::vec3(0.0f);
}

void EnemyBehaviour::SetState(PlayerState state) {
    if (state == PlayerState::WALL_RUNNING) {
        _wallJumpTimer = static_cast<float>(platform::Time::ScaledTime());
    } else if (state == PlayerState::JUMPING) {
        // Has to run before the base call, which changes _currentState: the old state tells the
        // chooser whether the bot leaves a wall or the ground.
        ChooseJumpOffset();
    }
    PlayerBehaviour::SetState(state);
}

void EnemyBehaviour::ChooseJumpOffset() {
    if (_currentState == PlayerState::WALL_RUNNING) {
        // _wallJumpingRight means that the wall is on the right, so the offset points left, and
        // the other way round.
        _currentMovementMousePosition = _wallJumpingRight ? -kRight * Draw(0.08f, 0.16f) : kRight * Draw(0.04f, 0.16f);
        return;
    }
    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 forward = GetTransform().Forward();
    // Faster bots look further ahead; a bot without a start speed looks as far as one at its start speed.
    const float length = 40 * (_initSpeed > 0 ? _currentSpeed / _initSpeed : 1.0f);
    _currentRay.origin = position + 3.0f * kUp + 3.0f * kWorldForward;
    _currentRay.direction = forward - 2.0f * kUp;
    const bool ahead = Cast(length, _groundLayer);
    _currentRay.direction = forward - kUp + 3.0f * kRight;
    const bool right = Cast(length, _groundLayer);
    _currentRay.direction = forward - kUp - 3.0f * kRight;
    const bool left = Cast(length, _groundLayer);

    glm::vec3 offset(0.0f);
    const int u = platform::Random::Range(0, 2);
    // No ground straight ahead: steer firmly, 0.06 to 0.16, to a side that has some, and draw lots
    // when both do. With ground ahead the offsets stay within 0.04 and are often zero, so that
    // bots spread out without leaving a good line.
    if (!ahead) {
        if (right && left) {
            const float r = Draw(0.06f, 0.16f);
            offset = u == 0 ? kRight * r : -kRight * r;
        } else if (right) {
            offset = kRight * Draw(0.06f, 0.16f);
        } else if (left) {
            offset = -kRight * Draw(0.06f, 0.16f);
        } else {
            // Nothing anywhere ahead: a last look straight along the ground.
            _currentRay.origin = position;
            _currentRay.direction = forward;
            if (!Cast(7, _groundLayer)) offset = kRight * Draw(-0.06f, 0.06f);
        }
    } else if (right && left) {
        const int w = platform::Random::Range(0, 3);
        if (w == 1) {
            offset = kRight * Draw(0.0f, 0.04f);
        } else if (w == 2) {
            offset = -kRight * Draw(0.0f, 0.04f);
        }
    } else if (u == 1) {
        if (right) {
            offset = kRight * Draw(0.0f, 0.04f);
        } else if (left) {
            offset = -kRight * Draw(0.0f, 0.04f);
        } else {
            offset = kRight * Draw(-0.04f, 0.04f);
        }
    }
    _currentMovementMousePosition = offset;
}

void EnemyBehaviour::SpawnAtPosition(const glm::vec3& position) {
    // An offset picked for the old place would steer the bot off the new one.
    _currentMovementMousePosition = glm::vec3(0.0f);
    PlayerBehaviour::SpawnAtPosition(position);
}

void EnemyBehaviour::SetPlace(int place) {
    // An unchanged place skips the base call, the formatting and the label. Place 3 shows as 第3名.
    if (place == _lastPlace) return;
    _lastPlace = place;
    PlayerBehaviour::SetPlace(place);
    if (platform::Text* text = _textRank.Get()) text->SetText(fmt::format("第{}名", place));
}

void EnemyBehaviour::SetSpeedBasedOnPlayerPosition(float playerZ) {
    if (!_chaseMode) return;
    _coefReduceSpeed = CatchUpCoefficient(playerZ, GetZPosition(), _nerfFirstStages, _nerfCoef);
}

void EnemyBehaviour::SetName(const std::string& /*name*/) {
    if (platform::Text* text = _textName.Get()) text->SetText("");
}

void EnemyBehaviour::ApplyNerf(bool apply) {
    _nerfFirstStages = apply;
}

platform::Routine EnemyBehaviour::EnemyWin() {
    platform::Ref<EnemyBehaviour> self(this);
    // Updates and physics steps stop at once, but the body keeps its velocity and gravity, so the
    // bot coasts on over the line until it is hidden. The bot may be destroyed during the wait,
    // hence the check of self.
    _isDead = true;
    co_await platform::WaitSeconds(kFinishHideDelay);
    if (!self) co_return;
    if (platform::SceneObject* visual = _playerVisual.Get()) visual->SetActive(false);
    SetUseGravity(false);
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
}

void EnemyBehaviour::CheckPosition() {
    if (StuckFor(kStuckDistance, kStuckSeconds, _restTimes, _curPos)) ForceMove();
    // Stored after a possible rescue, so that the distance is measured from one frame to the next
    // and not from where the bot first got stuck.
    _curPos = GetTransform().Position();
}

void EnemyBehaviour::ForceMove() {
    // State, speed and velocity stay as they are; just the position jumps.
    PlaceAt(GetTransform().Position() + kForceMoveDistance * kWorldForward);
}

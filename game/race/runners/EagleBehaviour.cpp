/*
 * Drives the chasing runner behind one gate, _isPlaying, which keeps its physics, steering and
 * contacts off until the start delay has run and again once it has won. UpdatePlayer works on two
 * inherited values: the sideways offset, which Move turns into motion, and _currentSpeed, which
 * the physics step turns into forward velocity. Its blocks run in the order aim, shadowing,
 * holding back, so a later one overrides what an earlier one set in the same frame. Play has to
 * come first, as it draws the shadowing time and starts the delay.
 */
#include "game/race/runners/EagleBehaviour.h"

#include <cmath>

#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/scene/Orientation.h"

SKYDASH_REGISTER_COMPONENT(EagleBehaviour);

namespace {

constexpr glm::vec3 kRight = platform::Orientation::kRight;

// Sideways aim: a target further off than this is steered at.
constexpr float kAimDeadZone = 0.08f;
constexpr float kAimOffset = 0.08f;
// The eagle further ahead of the player's chick than this goes back to its start.
constexpr float kTooFarAhead = 60;
// Shadowing the player's chick: how close, the speeds around the chick's, the hover and its turning points.
constexpr float kShadowRange = 8;
constexpr float kCloseRange = 7;
// Together with kCloseRange these pull the gap toward 7 units while the eagle is behind: against a
// chick running at 20 it does 18 when closer than 7 and 22 between 7 and 8.
constexpr float kShadowFaster = 1.1f;
constexpr float kShadowSlower = 0.9f;
constexpr float kHoverOffset = 0.2f;
constexpr float kHoverTurn = 4;
// Overtaking: further ahead than this, the eagle runs slower than its target until the target is as far ahead.
constexpr float kOvertakeGap = 5;
constexpr float kHoldBackFactor = 0.6f;
constexpr float kNerfFactor = 0.7f;

}  // namespace

void EagleBehaviour::Reflect(platform::TypeBuilder<EagleBehaviour>& type) {
    type.Base<EnemyBehaviour>()
        .Field("_targetEnemy", &EagleBehaviour::_targetEnemy)
        .Field("_addCatupSpeed", &EagleBehaviour::_addCatupSpeed)
        .Field("_isPlaying", &EagleBehaviour::_isPlaying)
        .Field("_originalSpeed", &EagleBehaviour::_originalSpeed)
        .Field("_isFrontTarget", &EagleBehaviour::_isFrontTarget)
        .Field("_initPosition", &EagleBehaviour::_initPosition)
        .Field("_curCatchTime", &EagleBehaviour::_curCatchTime)
        .Field("_lastTargetEnemy", &EagleBehaviour::_lastTargetEnemy)
        .Field("_chance", &EagleBehaviour::_chance)
        .Field("_chanceTime", &EagleBehaviour::_chanceTime)
        .Field("ChanceTime", &EagleBehaviour::ChanceTime)
        .Field("_hoverAxisX", &EagleBehaviour::_hoverAxisX)
        .Field("_isHoverRight", &EagleBehaviour::_isHoverRight);
}

// Calls the base runner's Init directly and passes over EnemyBehaviour::Init, so _chaseMode has to
// be stored here.
void EagleBehaviour::Init(const glm::vec3& initPosition, bool chaseMode) {
    _initPosition = initPosition;
    SetEagle(true);
    _chaseMode = chaseMode;
    PlayerBehaviour::Init(initPosition, chaseMode);
}

void EagleBehaviour::Play() {
    // Death stops the body and takes its gravity away for the wait; EnemyBehaviour::Play undoes
    // this when the delay ends.
    Death();
    _isPlaying = false;
    _chance = 0;
    _chanceTime = 0;
    ChanceTime = static_cast<float>(platform::Random::Range(kChanceTimeFrom, kChanceTimeTo));
    // A restart during the wait drops the old delay, which would otherwise start the eagle too
    // early.
    StopRoutine(delayPlay);
    delayPlay = StartRoutine(DelayPlay());
}

platform::Routine EagleBehaviour::DelayPlay() {
    co_await platform::WaitSeconds(kStartDelay);
    EnemyBehaviour::Play();
    _isPlaying = true;
}

void EagleBehaviour::FixedUpdatePlayer() {
    if (_isPlaying) PlayerBehaviour::FixedUpdatePlayer();
}

// Guarded on its own because EndOfRace calls Move as well, outside the physics step.
void EagleBehaviour::Move() {
    if (_isPlaying) PlayerBehaviour::Move();
}

// Compounds when called again: a speed of 20 falls to 14, then to 9.8.
void EagleBehaviour::Nerf() {
    _currentSpeed *= kNerfFactor;
}

platform::Routine EagleBehaviour::EnemyWin() {
    StopRoutine(delayPlay);
    delayPlay = {};
    if (!_isPlaying) co_return;
    // Cleared before the signal is raised, so a further contact finds the gate shut and the win is
    // not reported twice.
    _isPlaying = false;
    _eagleWinHandler.Invoke(Name());
    co_await EnemyBehaviour::EnemyWin();
}

void EagleBehaviour::OnTriggerEnter(platform::Collider& other) {
    if (!_isPlaying) return;
    EnemyBehaviour::OnTriggerEnter(other);
    platform::SceneObject& object = other.Object();
    if (object.Name() != "Player") return;
    PlayerBehaviour* runner = object.GetComponent<PlayerBehaviour>();
    if (!runner) return;
    StartRoutine(EnemyWin());
    runner->PlayerGetCaughtParticle();
}

void EagleBehaviour::UpdatePlayer() {
    PlayerBehaviour* target = _targetEnemy.Get();
    if (_isDead || !_isPlaying || !target) return;
    const float frame = static_cast<float>(platform::Time::DeltaTime());
    const glm::vec3 own = GetTransform().Position();
    const glm::vec3 aim = target->GetTransform().Position();
    const float dx = aim.x - own.x;
    const float dz = aim.z - own.z;

    _currentMovementMousePosition = glm::vec3(0.0f);
    if (std::abs(dx) > kAimDeadZone) {
        const float r = platform::Random::Range(0.0f, kAimOffset);
        _currentMovementMousePosition = dx > 0 ? kRight * r : -kRight * r;
    }

    if (target->IsPlayer()) {
        if (dz < -kTooFarAhead) SpawnAtPosition(_initPosition);
        if (std::abs(dz) < kShadowRange && _chance <= 0) {
            if (_chanceTime < ChanceTime) {
                _chanceTime += frame;
                _currentSpeed = target->CurrentSpeed() * (std::abs(dz) < kCloseRange ? kShadowSlower : kShadowFaster);
                // The hover replaces the aim found above. dx is the chick's x minus the eagle's,
                // so dx below -4 means that the eagle is more than 4 units to the chick's right
                // and has to drift back left.
                if (!_isHoverRight) {
                    _currentMovementMousePosition = kRight * platform::Random::Range(0.0f, kHoverOffset);
                    if (dx < -kHoverTurn) _isHoverRight = !_isHoverRight;
                } else {
                    _currentMovementMousePosition = kRight * platform::Random::Range(-kHoverOffset, 0.0f);
                    if (dx > kHoverTurn) _isHoverRight = !_isHoverRight;
                }
            }
            if (_chanceTime >= ChanceTime) {
                _chance = 1;
                _chanceTime = 0;
            }
        }
    }

    if (_currentState == PlayerState::WALL_RUNNING) {
        if (platform::Time::ScaledTime() - _wallJumpTimer > static_cast<double>(kWallRunLimit)) {
            SetState(PlayerState::JUMPING);
        }
    } else {
        // Unlike the rivals, the eagle steers on the ground too.
        _movementMousePosition = _currentMovementMousePosition;
    }

    // Between 5 units ahead and 5 behind nothing changes, which keeps the speed from flipping at
    // one limit. Against a target at 20 the eagle runs at 12 once it leads by more than 5, and
    // gets its saved speed back when it trails by more than 5. The flag makes sure that the
    // held-back speed is not saved as the original.
    const float ahead = own.z - aim.z;
    if (ahead > kOvertakeGap) {
        if (!_isFrontTarget) {
            _originalSpeed = _currentSpeed;
            _isFrontTarget = true;
        }
        _currentSpeed = kHoldBackFactor * target->CurrentSpeed();
    } else if (_isFrontTarget && -ahead > kOvertakeGap) {
        _isFrontTarget = false;
        _currentSpeed = _originalSpeed;
    }

    if (!target->IsPlayer()) {
        // Time counts while the target is the same as in the previous frame. A change of target,
        // or a spell on the player's chick in between, starts the count again.
        if (_lastTargetEnemy == target) {
            _curCatchTime += frame;
            if (_curCatchTime >= kCatchTime) {
                // Onto the eagle: its trigger takes the chick in the next step.
                target->SpawnAtPosition(GetTransform().Position());
                _curCatchTime = 0;
            }
        } else {
            _curCatchTime = 0;
        }
    }

    CheckPosition();
    _lastTargetEnemy = target;
}

/*
 * Runs a runner as a small state machine on top of a physics body. UpdatePlayer turns the
 * pointer's drag into a steering offset, and FixedUpdatePlayer moves the runner sideways, sets its
 * forward velocity and then calls the step of the current state. Those steps feel out the track
 * with rays and change state through SetState or gain speed through AddBoost. They share one ray
 * and one hit record, so a hit has to be used before the next cast. Init prepares a race and Play
 * starts it; after a fall the runner goes back to its last platform without leaving the race.
 */
#include "game/race/runners/PlayerBehaviour.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/sequence/StaticWaits.h"
#include "game/race/runners/RunnerSkin.h"
#include "game/race/runners/TyrolienneBehaviour.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Orientation.h"

SKYDASH_REGISTER_COMPONENT(PlayerBehaviour);

using platform::Orientation;
using StaticWaits = Orvane::Services::DevTools::StaticWaits;

// Hashed once when the statics are set up, so the steps below pass an int and not a string.
const int PlayerBehaviour::kMove = platform::Animator::StringToHash("Move");
const int PlayerBehaviour::kJumpOver = platform::Animator::StringToHash("Jump Over");
const int PlayerBehaviour::kJumpOverFloat = platform::Animator::StringToHash("Jump Over Float");
const int PlayerBehaviour::kWallRunR = platform::Animator::StringToHash("Wall Run R");
const int PlayerBehaviour::kWallRunL = platform::Animator::StringToHash("Wall Run L");
const int PlayerBehaviour::kOnAir = platform::Animator::StringToHash("On Air");
const int PlayerBehaviour::kClimb = platform::Animator::StringToHash("Climb");
const int PlayerBehaviour::kJumpFloat = platform::Animator::StringToHash("Jump Float");
const int PlayerBehaviour::kFallingFloat = platform::Animator::StringToHash("Falling Float");
const int PlayerBehaviour::kZipline = platform::Animator::StringToHash("Zipline");
const int PlayerBehaviour::kAttack = platform::Animator::StringToHash("Attack");
const int PlayerBehaviour::SkinTrigger = platform::Animator::StringToHash("PreviewSkin");

namespace {

constexpr glm::vec3 kForward = Orientation::kForward;
constexpr glm::vec3 kRight = Orientation::kRight;
constexpr glm::vec3 kUp = Orientation::kUp;

// Effect slots of _particleSystems.
enum Effect : size_t {
    // The numbers are positions in a reflected list, so a new entry belongs at the end: one in the
    // middle would shift the effects after it. A runner with a shorter list goes without the later
    // ones.
    kBoostEffect = 0,
    kBoostEffectB = 1,
    kFastEffect = 2,
    kRunEffect = 3,
    kLandEffect = 4,
    kWallJumpLeftEffect = 5,
    kBoostEffectC = 6,
    kWallJumpRightEffect = 7,
    kJumpEffect = 8,
};

// Zero for a vector too short to have a direction (the runner standing on the point it heads for).
glm::vec3 SafeNormalize(const glm::vec3& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? glm::vec3(0.0f) : v / length;
}

// A material made for one renderer carries the instance suffix after its name, so both forms
// count. The comparison is of the whole name: BC10 does not pass for BC1.
bool IsBraceletSlot(const std::string& name, std::string_view slot) {
    return name == slot || name == std::string(slot) + std::string(platform::Renderer::kInstanceSuffix);
}

}  // namespace

void PlayerBehaviour::Reflect(platform::TypeBuilder<PlayerBehaviour>& type) {
    type.Field("_initSpeed", &PlayerBehaviour::_initSpeed)
        .Field("_maxSpeed", &PlayerBehaviour::_maxSpeed)
        .Field("_coefBoost", &PlayerBehaviour::_coefBoost)
        .Field("_climbingSpeed", &PlayerBehaviour::_climbingSpeed)
        .Field("_xSmoothness", &PlayerBehaviour::_xSmoothness)
        .Field("_xSpeed", &PlayerBehaviour::_xSpeed)
        .Field("_rotationLerp", &PlayerBehaviour::_rotationLerp)
        .Field("_rotationMax", &PlayerBehaviour::_rotationMax)
        .Field("_joystickLength", &PlayerBehaviour::_joystickLength)
        .Field("_xMax", &PlayerBehaviour::_xMax)
        .Field("_xMin", &PlayerBehaviour::_xMin)
        .Field("_jumpForce", &PlayerBehaviour::_jumpForce)
        .Field("_jumpVector", &PlayerBehaviour::_jumpVector)
        .Field("_chickJumpVector", &PlayerBehaviour::_chickJumpVector)
        .Field("_yToDie", &PlayerBehaviour::_yToDie)
        .Field("_holdDownDecceleration", &PlayerBehaviour::_holdDownDecceleration)
        .Field("_isPlayer", &PlayerBehaviour::_isPlayer)
        .Field("_rigidbody", &PlayerBehaviour::_rigidbody)
        .Field("_playerVisual", &PlayerBehaviour::_playerVisual)
        .Field("_currentSkinGo", &PlayerBehaviour::_currentSkinGo)
        .Field("_crownGo", &PlayerBehaviour::_crownGo)
        .Field("_arrowGo", &PlayerBehaviour::_arrowGo)
        .Field("_animator", &PlayerBehaviour::_animator)
        .Field("_mainCamera", &PlayerBehaviour::_mainCamera)
        .Field("_groundLayer", &PlayerBehaviour::_groundLayer)
        .Field("_jumpOverLayer", &PlayerBehaviour::_jumpOverLayer)
        .Field("_tyrolienneLayer", &PlayerBehaviour::_tyrolienneLayer)
        .Field("_glassLayer", &PlayerBehaviour::_glassLayer)
        .Field("_currentState", &PlayerBehaviour::_currentState)
        .Field("_currentSpeed", &PlayerBehaviour::_currentSpeed)
        .Field("_currentPlace", &PlayerBehaviour::_currentPlace)
        .Field("_particleSystems", &PlayerBehaviour::_particleSystems)
        .Field("_particleSystemWin", &PlayerBehaviour::_particleSystemWin)
        .Field("_breakingGlassGO", &PlayerBehaviour::_breakingGlassGO)
        .Field("_getCaughtEffect", &PlayerBehaviour::_getCaughtEffect)
        .Field("_isReference", &PlayerBehaviour::_isReference)
        .Field("_initRotationLerp", &PlayerBehaviour::_initRotationLerp)
        .Field("FinishLane", &PlayerBehaviour::FinishLane)
        .Field("_curInitSpeed", &PlayerBehaviour::_curInitSpeed)
        .Field("_isEagle", &PlayerBehaviour::_isEagle)
        .Field("_initXMax", &PlayerBehaviour::_initXMax)
        .Field("_coefReduceSpeed", &PlayerBehaviour::_coefReduceSpeed)
        .Field("_isDead", &PlayerBehaviour::_isDead)
        .Field("_wallJumpingRight", &PlayerBehaviour::_wallJumpingRight)
        .Field("_isGoingForward", &PlayerBehaviour::_isGoingForward)
        .Field("_stopMoving", &PlayerBehaviour::_stopMoving)
        .Field("_winning", &PlayerBehaviour::_winning)
        .Field("_launchingAttack", &PlayerBehaviour::_launchingAttack)
        .Field("_goingToTyrolienne", &PlayerBehaviour::_goingToTyrolienne)
        .Field("_onTyrolienne", &PlayerBehaviour::_onTyrolienne)
        .Field("_tookTyrolienne", &PlayerBehaviour::_tookTyrolienne)
        .Field("_lastPlatform", &PlayerBehaviour::_lastPlatform)
        .Field("_lastBoost", &PlayerBehaviour::_lastBoost)
        .Field("_lastGlass", &PlayerBehaviour::_lastGlass)
        .Field("_movementMousePosition", &PlayerBehaviour::_movementMousePosition)
        .Field("_mouseDownPosition", &PlayerBehaviour::_mouseDownPosition)
        .Field("_currentMousePosition", &PlayerBehaviour::_currentMousePosition)
        .Field("nerfLerp", &PlayerBehaviour::nerfLerp)
        .Field("buffValue", &PlayerBehaviour::buffValue)
        .Field("startBuff", &PlayerBehaviour::startBuff)
        .Field("playerEagleLimitHeightSpeed", &PlayerBehaviour::playerEagleLimitHeightSpeed);
}

// The upper end is left out: (1, 6) gives 1 to 5 and (0, 8) gives 0 to 7.
int PlayerBehaviour::WholeRandom(int from, int to) {
    return platform::Random::Range(from, to);
}

// Projects p on the line and clamps it to the segment. From a (0, 0, 0) to b (0, 0, 10), the point
// (3, 0, 4) gives t = 40 / 100 = 0.4 and so (0, 0, 4); a point at z = 15 gives 1.5, clamped to 1,
// which is b. A segment of almost no length returns a and avoids the division by zero.
glm::vec3 PlayerBehaviour::ClosestPoint(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 d = b - a;
    const float lengthSquared = glm::dot(d, d);
    if (lengthSquared < 0.001f) return a;
    const float t = std::clamp(glm::dot(p - a, d) / lengthSquared, 0.0f, 1.0f);
    return a + d * t;
}

void PlayerBehaviour::OnCreate() {
    if (!_rigidbody) _rigidbody = GetComponent<platform::Rigidbody>();
}

// --- helpers ---

bool PlayerBehaviour::Cast(float length, uint32_t layerMask) {
    ++s_castCount;
    if (auto hit = platform::Physics::Raycast(_currentRay, length, layerMask)) {
        _hit = std::move(*hit);
        return true;
    }
    // A miss empties the record, so the object of an earlier ray cannot be taken for this one's.
    _hit = platform::RaycastHit{};
    return false;
}

// Scales jumps and look-ahead distances: 24 with a start speed of 16 gives 1.5. Without a start
// speed the ratio is 1, which leaves those values as set.
float PlayerBehaviour::SpeedRatio(float speed) const {
    return _curInitSpeed > 0 ? speed / _curInitSpeed : 1.0f;
}

void PlayerBehaviour::PlayEffect(size_t index) {
    if (index >= _particleSystems.size()) return;
    if (platform::ParticleSystem* effect = _particleSystems[index].Get()) effect->Play();
}

void PlayerBehaviour::StopEffect(size_t index) {
    if (index >= _particleSystems.size()) return;
    if (platform::ParticleSystem* effect = _particleSystems[index].Get()) effect->Stop();
}

// Replaces the vertical part alone. Take-offs call it with 0 before their impulse, so that the
// height of a jump does not depend on how fast the runner was falling or rising.
void PlayerBehaviour::SetVerticalVelocity(float vy) {
    if (!_rigidbody) return;
    glm::vec3 v = _rigidbody->Velocity();
    v.y = vy;
    _rigidbody->SetVelocity(v);
}

// A runner with a body is moved through the body; the transform is written directly when there is
// none.
void PlayerBehaviour::PlaceAt(const glm::vec3& position) {
    if (_rigidbody) {
        _rigidbody->SetPosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
}

void PlayerBehaviour::AddImpulse(const glm::vec3& impulse) {
    if (_rigidbody) _rigidbody->AddForce(impulse, platform::ForceMode::Impulse);
}

void PlayerBehaviour::SetUseGravity(bool use) {
    if (_rigidbody) _rigidbody->SetUseGravity(use);
}

// The reference holds a plain component, so the skin interface is asked for again on each call.
// Null when no skin is worn or it has been destroyed.
RunnerSkin* PlayerBehaviour::Skin() const {
    return dynamic_cast<RunnerSkin*>(_skinRef.Get());
}

float PlayerBehaviour::GetZPosition() const {
    return GetTransform().Position().z;
}

// --- the virtual operations ---

void PlayerBehaviour::Init(const glm::vec3& initPosition, bool /*chaseMode*/) {
    _isDead = false;
    _initPos = initPosition;
    _currentState = PlayerState::STANBY;
    // The last race's pads are forgotten; one touched from here to the start counts for this race.
    _lastBoost.Reset();
    // The width of the free lane. BoundBySideWalls and Jumping narrow _xMax and _xMin next to a
    // wall and come back to this value, mirrored for the left side, when there is none.
    _initXMax = _xMax;
    float speed = _initSpeed;
    // Skills change the start speed of the player alone; bots run at the value set for them.
    if (_isPlayer) {
        if (RunnerSkills* skills = _skills.Get()) speed = skills->MoveSpeed(_initSpeed);
    }
    _curInitSpeed = speed;
    _currentSpeed = speed;
    _initJoystickLength = _joystickLength;
    _initXSmoothness = _xSmoothness;
    _initRotationLerp = _rotationLerp;
    if (_isPlayer) {
        // The order of the box colliders on the object matters: the first is taken as the small
        // one, the second as the big one, and Play switches on the one that fits the role.
        const auto boxes = Object().GetComponents<platform::BoxCollider>();
        if (!boxes.empty()) _smallCollider = boxes[0];
        if (boxes.size() > 1) _bigCollider = boxes[1];
    }
    if (auto* animator = Anim()) animator->SetFloat(kMove, 0);
    // A virtual call: a bot's version also clears the offset it picked at its last take-off.
    SpawnAtPosition(initPosition);
}

void PlayerBehaviour::Play() {
    // A pad under the runner's spawn fires when the physics first sees the two together: just after the start when
    // the track was built in the start's own frame, before it when it was built a frame earlier (every race after a
    // run's first). Either way the runner leaves on that pad's boost.
    const bool boostedAtTheStart = _currentState == PlayerState::STANBY && _lastBoost;
    _isDead = false;
    _winning = false;
    SetArrow(false);
    SetState(PlayerState::RUNNING);
    if (auto* animator = Anim()) animator->SetFloat(kMove, 0.35f);
    SetUseGravity(true);
    if (_isPlayer) {
        _curInitSpeed = _initSpeed;
        if (RunnerSkills* skills = _skills.Get()) _curInitSpeed = skills->MoveSpeed(_initSpeed);
        _currentSpeed = _curInitSpeed;
        const bool eagle = _isEagle;
        if (platform::BoxCollider* small = _smallCollider.Get()) small->SetEnabled(!eagle);
        if (platform::BoxCollider* big = _bigCollider.Get()) big->SetEnabled(eagle);
        _climbingSpeed = eagle ? 9.0f : 6.0f;
    } else {
        _curInitSpeed = _initSpeed;
        _currentSpeed = _initSpeed;
        _climbingSpeed = 6;
    }
    // The lines above have just put the speed back to its start value, so the pad's boost is
    // applied again, with the usual cap. With a speed of 16, a factor of 1.5 and a maximum of 20
    // the runner leaves at 20.
    if (boostedAtTheStart) _currentSpeed = std::min(_currentSpeed * _coefBoost, _maxSpeed);
    _canRotate = true;
    // Until the runner has landed somewhere, a fall leads back to the spawn point.
    _lastPlatform.Reset();
    // A pad that counted stays remembered, so that AddBoost does not count it a second time.
    if (!boostedAtTheStart) _lastBoost.Reset();
    _currentMousePosition = _mouseDownPosition;
    if (RunnerSkin* skin = Skin()) skin->ActivateTrailEffect();
}

void PlayerBehaviour::UpdatePlayer() {
    // During the ride along a zipline and after a win the pointer is ignored.
    if (_isReference || _isDead || _onTyrolienne || _winning) return;
    // Viewport units make a drag count the same on screens of different sizes.
    const glm::vec3 pointer = _mainCamera ? _mainCamera->ScreenToViewportPoint(platform::Input::MousePosition())
                                          : platform::Input::MouseViewportPosition();
    // A press sets the anchor, and while the button is held the offset is the pointer minus that
    // anchor. Once it is released the offset fades by a factor each frame: with 0.9, an offset of
    // 0.2 becomes 0.18, then 0.162.
    if (platform::Input::GetMouseButtonDown(0)) {
        _mouseDownPosition = pointer;
        _rotationLerp = _initRotationLerp;
    } else if (platform::Input::GetMouseButtonUp(0)) {
        _mouseDownPosition = pointer;
    } else if (platform::Input::GetMouseButton(0)) {
        _currentMousePosition = pointer;
        _movementMousePosition = pointer - _mouseDownPosition;
    } else {
        _movementMousePosition *= _holdDownDecceleration;
    }
}

void PlayerBehaviour::FixedUpdatePlayer() {
    if (_isReference || _isDead || _stopMoving || _winning) return;
    // An inactive runner (a hidden bot) has no body in the world: there is nothing to drive.
    if (!_rigidbody || !Object().IsActiveInHierarchy()) return;
    platform::Rigidbody& body = *_rigidbody;
    // Below this height the runner counts as fallen. The rest of the step is skipped, so no state
    // code works with the position from before the respawn.
    if (GetTransform().Position().y < _yToDie) {
        RespawnNearBy();
        return;
    }
    // On the way to a zipline and along it, ZiplineStep alone leads the runner.
    if (!_goingToTyrolienne) Move();
    if (_isGoingForward) {
        // Sideways velocity is zeroed because Move shifts the position itself; the vertical part
        // is kept for gravity and jumps. A coefficient of 1 stops the advance altogether.
        body.SetVelocity(glm::vec3(0.0f, body.Velocity().y, _currentSpeed * (1 - _coefReduceSpeed)));
    }
    glm::vec3 v = body.Velocity();
    // A slow-down sets the forward speed from _currentSpeed and so takes the place of the catch-up
    // cut; a buff in turn takes the place of both. At 20, a nerfLerp of 0.25 gives 15 and a buff
    // of 0.5 gives 30, whatever _maxSpeed says.
    float vz = nerfLerp == 0 ? v.z : _currentSpeed * (1 - nerfLerp);
    if (startBuff) vz = _currentSpeed * (1 + buffValue);
    v.z = vz;
    body.SetVelocity(v);
    // Set before the state's step, which may climb with it, and put back at the end of this same
    // step.
    if (isUpgradeClimbSpeed) _climbingSpeed = 50;

    switch (_currentState) {
        case PlayerState::RUNNING:
            Running();
            break;
        case PlayerState::JUMPING:
            // A zipline has no state of its own: it runs as JUMPING, and this flag picks its step.
            if (_goingToTyrolienne) {
                ZiplineStep();
            } else {
                Jumping();
            }
            break;
        case PlayerState::WALL_RUNNING:
            WallRunning();
            break;
        case PlayerState::CLIMBING:
            Climbing();
            break;
        case PlayerState::STANBY:
            break;
    }

    // A slow-down lasts for one step, so whatever causes it has to set it again for the next.
    nerfLerp = 0;
    if (isUpgradeClimbSpeed) {
        isUpgradeClimbSpeed = false;
        if (oriClimbSpeed != 0) {
            _climbingSpeed = oriClimbSpeed;
            oriClimbSpeed = 0;
        }
    }
}

void PlayerBehaviour::Move() {
    const float a = _joystickLength;
    const float b = _movementMousePosition.x * 0.5f;
    // Drags the anchor along once the pointer is more than two stick lengths away. With a length
    // of 0.08 and a drag of 0.2, b is 0.1 and the anchor moves to 0.16 behind the pointer, so a
    // turn back takes effect without first undoing the surplus.
    if (b > a) {
        _mouseDownPosition = _currentMousePosition - glm::vec3(2 * a, 0, 0);
    } else if (b < -a) {
        _mouseDownPosition = _currentMousePosition + glm::vec3(2 * a, 0, 0);
    }
    float s = b * _rotationMax * 10;
    if (_currentState == PlayerState::CLIMBING) s *= 0.5f;
    const float step = static_cast<float>(platform::Time::FixedDeltaTime());

    const glm::vec3 position = GetTransform().Position();
    // With the normal control values, a _rotationMax of 30 and a step of 0.02, b = 0.08 makes s 24
    // and puts the target 0.768 away. The fraction 13 * 0.02 = 0.26 then moves the runner about
    // 0.2. The clamp also draws a runner back in, bit by bit, when a wall has narrowed the lane.
    const float targetX = std::clamp(position.x + s * _xSmoothness * step, _xMin, _xMax);
    const float t = std::clamp(_xSpeed * step, 0.0f, 1.0f);
    const float x = position.x + (targetX - position.x) * t;
    if (x != position.x) PlaceAt(glm::vec3(x, position.y, position.z));

    if (platform::SceneObject* visual = _playerVisual.Get()) {
        // Just the figure turns, not the runner's own transform, so rays and motion keep to the
        // world axes. It yaws around up on the ground and in the air, rolls around forward while
        // climbing, and straightens out along a wall, where _canRotate is off.
        const float r = std::clamp(_canRotate ? s : 0.0f, -_rotationMax, _rotationMax);
        const glm::quat target = _currentState == PlayerState::CLIMBING ? glm::angleAxis(glm::radians(-r), kForward)
                                                                        : glm::angleAxis(glm::radians(r), kUp);
        platform::Transform& transform = visual->GetTransform();
        const float fraction = std::clamp(_rotationLerp * step, 0.0f, 1.0f);
        transform.SetRotation(glm::slerp(transform.Rotation(), target, fraction));
    }
}

// Does the leaving work of the old state and the entry work of the new one. Both look at
// _currentState, so it is assigned at the very end; setting it earlier would turn a wall jump into
// a plain one.
void PlayerBehaviour::SetState(PlayerState state) {
    if (_currentState == PlayerState::WALL_RUNNING && _rigidbody) _rigidbody->SetDrag(0.1f);
    _canRotate = true;
    _launchingAttack = false;
    platform::Animator* animator = Anim();
    if (state == PlayerState::JUMPING) {
        _isGoingForward = true;
        StopEffect(kRunEffect);
        if (animator) animator->SetBool(WallRunSide(), false);
        if (_currentState == PlayerState::WALL_RUNNING) {
            WallJumping();
        } else {
            // Adds nothing when the runner is in the air already, so asking for JUMPING twice in
            // one step gives one impulse.
            Jump(1);
        }
    } else {
        StopEffect(kFastEffect);
        switch (state) {
            case PlayerState::RUNNING:
                _tookTyrolienne = false;
                PlayEffect(kRunEffect);
                if (animator) {
                    animator->SetBool(kOnAir, false);
                    animator->SetBool(kClimb, false);
                    animator->SetBool(WallRunSide(), false);
                }
                _isGoingForward = true;
                // Takes nearly all the vertical speed out of a landing: -12 becomes -0.12.
                if (_rigidbody) SetVerticalVelocity(_rigidbody->Velocity().y / 100);
                break;
            case PlayerState::WALL_RUNNING:
                _tookTyrolienne = false;
                _canRotate = false;
                // The higher drag and one push along the jump vector carry the runner along the
                // wall; the first line of SetState lowers the drag again on the way out.
                if (_rigidbody) _rigidbody->SetDrag(2);
                AddImpulse(_jumpForce * _jumpVector);
                _isGoingForward = true;
                if (animator) animator->SetBool(_wallJumpingRight ? kWallRunR : kWallRunL, true);
                break;
            case PlayerState::CLIMBING:
                _tookTyrolienne = false;
                StopEffect(kBoostEffect);
                if (animator) {
                    animator->SetBool(kClimb, true);
                    animator->SetFloat(kMove, 0.35f);
                }
                // Climbing sets its own velocity, so the forward push is off. Speed gained from
                // boosts is lost here.
                _isGoingForward = false;
                _currentSpeed = _curInitSpeed;
                if (animator) animator->SetBool(kOnAir, false);
                break;
            case PlayerState::STANBY:
                _isGoingForward = false;
                if (animator) {
                    animator->Rebind();
                    animator->SetFloat(kMove, 0);
                }
                break;
            case PlayerState::JUMPING:
                break;
        }
    }
    _currentState = state;
}

void PlayerBehaviour::AddBoost(BoostType type, platform::SceneObject* source) {
    // The same pad or obstacle counts once in a row, even if the rays or triggers meet it over
    // several steps. Without a source there is no such check.
    if (source && _lastBoost == source) return;
    PlayEffect(kBoostEffect);
    PlayEffect(kBoostEffectB);
    PlayEffect(kBoostEffectC);
    _lastBoost = source;
    _currentSpeed *= _coefBoost;
    platform::Animator* animator = Anim();
    if (animator) animator->SetFloat(kMove, 0.67f);
    // True when one more boost would pass the maximum. With a maximum of 30 and a factor of 1.5
    // the limit is 20, so 16 boosted to 24 already gets the full running pose. The cap follows
    // afterwards.
    if (_currentSpeed > _maxSpeed / _coefBoost) {
        if (animator) animator->SetFloat(kMove, 1);
        if (type == BoostType::JUMP_BOOST) PlayEffect(kFastEffect);
    }
    _currentSpeed = std::min(_currentSpeed, _maxSpeed);
    switch (type) {
        case BoostType::OBSTACLE_BOOST:
            if (animator) {
                animator->SetFloat(kJumpOverFloat, static_cast<float>(WholeRandom(1, 6)));
                animator->SetTrigger(kJumpOver);
            }
            break;
        case BoostType::SLIDER_BOOST:
            if (animator) {
                animator->SetFloat(kJumpOverFloat, 0);
                animator->SetTrigger(kJumpOver);
            }
            break;
        case BoostType::JUMP_BOOST: {
            if (_currentState == PlayerState::WALL_RUNNING && animator) animator->SetBool(WallRunSide(), false);
            // Set directly and not through SetState, which would add a normal jump to the pad's
            // own impulse. That is why the wall-run pose is cleared by hand above.
            _currentState = PlayerState::JUMPING;
            SetVerticalVelocity(0);
            float limit = _currentSpeed;
            // Limits the height of the jump for a player in the eagle's role; the running speed is
            // not touched.
            if (_isPlayer && _isEagle) limit = std::min(limit, 18.0f);
            playerEagleLimitHeightSpeed = limit;
            const float c = SpeedRatio(limit);
            // Trades one unit of up for c units, so faster runners jump higher: a jump vector of
            // (0, 1, 0) with c = 1.5 becomes (0, 1.5, 0) before the strength is applied.
            AddImpulse(3 * _jumpForce * (_jumpVector - kUp + kUp * c));
            PlayEffect(kJumpEffect);
            break;
        }
        case BoostType::WALL_BOOST:
        case BoostType::TYROLIENNE_BOOST:
            break;
    }
}

// Clears motion and steering but leaves state and speed alone; callers that need those reset do it
// themselves.
void PlayerBehaviour::SpawnAtPosition(const glm::vec3& position) {
    _movementMousePosition = glm::vec3(0.0f);
    PlaceAt(position);
    if (_rigidbody) {
        _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
        _rigidbody->SetVelocity(glm::vec3(0.0f));
    }
}

void PlayerBehaviour::Nerf() {}

void PlayerBehaviour::SetPlace(int place) {
    _currentPlace = place;
    if (platform::SceneObject* crown = _crownGo.Get()) crown->SetActive(place < 2);
}

void PlayerBehaviour::SetSpeedBasedOnPlayerPosition(float /*playerZ*/) {}

void PlayerBehaviour::SetName(const std::string& /*name*/) {}

void PlayerBehaviour::ApplyNerf(bool /*apply*/) {}

platform::Routine PlayerBehaviour::EnemyWin() {
    co_await platform::NextFrame{};
}

void PlayerBehaviour::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& object = other.Object();
    // Remembering the pane keeps a second contact with it from restarting the effect.
    if (object.Layer() != kGlassLayer || _lastGlass == &object) return;
    _lastGlass = &object;
    _launchingAttack = false;
    if (platform::SceneObject* breaking = _breakingGlassGO.Get()) {
        // Off and on again, so that an effect object still active from the last pane starts
        // afresh.
        breaking->SetActive(false);
        breaking->SetActive(true);
    }
    if (auto* pane = object.GetComponent<platform::Animator>()) pane->SetEnabled(true);
}

// --- other operations ---

void PlayerBehaviour::BeforePlay() {
    _currentMousePosition = _mouseDownPosition;
}

void PlayerBehaviour::SetSphereCollider(float radius) {
    if (auto* sphere = GetComponent<platform::SphereCollider>()) sphere->SetRadius(radius);
}

// Holds until StopBuff, unlike nerfLerp, which is cleared at the end of a step.
void PlayerBehaviour::StartBuff(float value) {
    buffValue = value;
    startBuff = true;
}

void PlayerBehaviour::StopBuff() {
    buffValue = 0;
    startBuff = false;
}

void PlayerBehaviour::UpgradeClimbSpeed() {
    // A saved speed other than 0 marks a request still open. Turning a second one away keeps the
    // raised 50 from being saved as the normal speed.
    if (oriClimbSpeed != 0) return;
    oriClimbSpeed = _climbingSpeed;
    isUpgradeClimbSpeed = true;
}

void PlayerBehaviour::Jump(float force) {
    // SetState calls this while _currentState still holds the old state, so JUMPING here means
    // that the runner is in the air.
    if (_currentState == PlayerState::JUMPING) return;
    if (_currentSpeed > (_maxSpeed - 1) / _coefBoost) PlayEffect(kFastEffect);
    PlayEffect(kJumpEffect);
    TakeOff(_jumpForce * force);
}

void PlayerBehaviour::TakeOff(float strength) {
    if (platform::Animator* animator = Anim()) {
        animator->SetFloat(kJumpFloat, static_cast<float>(WholeRandom(0, 8)));
        animator->SetBool(kOnAir, true);
    }
    SetVerticalVelocity(0);
    // Height grows with the speed ratio, with a third more at top speed: a runner at its maximum
    // of 24 with a start speed of 16 gets 1.33 * 1.5, about 2.
    const float k = (_currentSpeed >= _maxSpeed ? 1.33f : 1.0f) * SpeedRatio(_currentSpeed);
    AddImpulse(strength * (_jumpVector - kUp + kUp * k));
}

void PlayerBehaviour::WallJumping() {
    if (platform::Animator* animator = Anim()) animator->SetBool(WallRunSide(), false);
    PlayEffect(_wallJumpingRight ? kWallJumpRightEffect : kWallJumpLeftEffect);
    // Pushes away from the wall, which is on the right when _wallJumpingRight is set.
    const glm::vec3 side = _wallJumpingRight ? -kRight : kRight;
    SetVerticalVelocity(0);
    const float f = SpeedRatio(_currentSpeed);
    AddImpulse(_jumpForce * (side + _jumpVector - kUp + kUp * f));
}

// Like a jump pad but stronger, and without a remembered source, so repeated calls all count.
// Speeds above 16 add no more height.
void PlayerBehaviour::ChickAddBoost() {
    PlayEffect(kBoostEffect);
    PlayEffect(kBoostEffectB);
    PlayEffect(kBoostEffectC);
    _currentSpeed *= _coefBoost;
    platform::Animator* animator = Anim();
    if (animator) animator->SetFloat(kMove, _currentSpeed > _maxSpeed / _coefBoost ? 1.0f : 0.67f);
    _currentSpeed = std::min(_currentSpeed, _maxSpeed);
    if (_currentState == PlayerState::WALL_RUNNING && animator) animator->SetBool(WallRunSide(), false);
    _currentState = PlayerState::JUMPING;
    SetVerticalVelocity(0);
    const float b = SpeedRatio(std::min(_currentSpeed, 16.0f));
    AddImpulse(4 * _jumpForce * (_chickJumpVector - kUp + kUp * b));
    PlayEffect(kJumpEffect);
}

void PlayerBehaviour::Tyrolienne(TyrolienneBehaviour& zipline) {
    const auto& transforms = zipline.GetTransfs();
    // A zipline needs its start and its end; one without both is left alone.
    if (transforms.size() < 2 || !transforms[0] || !transforms[1]) return;
    platform::SceneObject& end = *transforms[1];
    // Stops the rays from taking the same line again during the ride; a landing, a wall or the end
    // of Hop clears it.
    _tookTyrolienne = true;
    if (platform::Animator* animator = Anim()) animator->SetBool(kZipline, true);
    // Assigned directly, as SetState would add a jump impulse.
    _currentState = PlayerState::JUMPING;
    const glm::vec3 a = transforms[0]->GetTransform().Position();
    const glm::vec3 b = end.GetTransform().Position();
    _currentTyrolienneVectors = {a, b, SafeNormalize(b - a)};
    PlayEffect(kBoostEffect);
    if (_isPlayer) {
        if (RaceCamera* camera = _camera.Get()) {
            camera->SetTyrolienneToLookAt(end);
            camera->SetOnTyrolienne(true);
        }
    }
    // The ride has two parts: first to this nearest point of the line, then along it to the end.
    // Gravity stays off for both.
    _nearestPointToTyrolienne = ClosestPoint(a, b, GetTransform().Position());
    SetUseGravity(false);
    if (_rigidbody) _rigidbody->SetConstraints(platform::RigidbodyConstraints::FreezeRotation);
    _goingToTyrolienne = true;
    _onTyrolienne = false;
}

platform::Routine PlayerBehaviour::StopMoving(float seconds, PlayerState state) {
    // The runner can be destroyed between two waits, so it is checked after each one before a
    // member is touched.
    platform::Ref<PlayerBehaviour> self(this);
    // While this is on, FixedUpdatePlayer returns early, so no state step interferes with the
    // pause.
    _stopMoving = true;
    SetUseGravity(false);
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
    float counter = 0;
    while (counter < seconds) {
        co_await StaticWaits::wfs0_01;
        if (!self) co_return;
        // Adds the nominal length of the wait and not measured time.
        counter += 0.01f;
    }
    _stopMoving = false;
    SetUseGravity(true);
    SetState(state);
}

void PlayerBehaviour::RespawnNearBy() {
    // Pads passed before the fall may boost again on the second run.
    _lastBoost.Reset();
    _currentSpeed = _curInitSpeed;
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
    platform::SceneObject* platform = _lastPlatform.Get();
    if (platform && platform->IsDestroyPending()) platform = nullptr;
    // The object hit can be a leaf of the platform; then its parent is used, whose first child
    // marks the place to respawn.
    if (platform && platform->ChildCount() == 0) platform = platform->Parent();
    // A platform gone with its track, or a root with nothing under it, leaves the spawn point.
    if (!platform || platform->ChildCount() == 0) {
        SpawnAtPosition(_initPos);
        return;
    }
    SpawnAtPosition(platform->Child(0).GetTransform().Position());
}

// The caller keeps the timer and the last position, so the bots' rescue and CheckPosition can
// watch with limits of their own. A move of at least the distance restarts the timer, and so does
// a report, which makes the next one take the full time again.
bool PlayerBehaviour::StuckFor(float distance, float seconds, float& stillTime, const glm::vec3& last) const {
    const bool still = glm::distance(GetTransform().Position(), last) < distance;
    stillTime = still ? stillTime + static_cast<float>(platform::Time::DeltaTime()) : 0.0f;
    if (!still || stillTime <= seconds) return false;
    stillTime = 0;
    return true;
}

void PlayerBehaviour::CheckPosition(const glm::vec3& target) {
    // After more than two seconds on the spot the runner is put in the middle of the lane at
    // height 30, level with the target, and drops from there.
    if (StuckFor(0.05f, 2, _stayTimes, _stayPos)) PlaceAt(glm::vec3(0.0f, 30.0f, target.z));
    _stayPos = GetTransform().Position();
}

// Gives back the gravity that Death, GetCaught and EndOfRace take away, and makes the given
// position the one for falls without a platform. It does not clear _isDead; Init and Play do.
void PlayerBehaviour::Reset(const glm::vec3& position) {
    SetUseGravity(true);
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
    if (platform::Animator* animator = Anim()) animator->Rebind();
    SetState(PlayerState::STANBY);
    _currentSpeed = _curInitSpeed;
    _movementMousePosition = glm::vec3(0.0f);
    _currentMousePosition = _mouseDownPosition;
    _initPos = position;
    SpawnAtPosition(position);
}

// The figure stays in view; GetCaught is the variant that takes the object out of the scene.
void PlayerBehaviour::Death() {
    if (_isDead) return;
    _isDead = true;
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
    SetUseGravity(false);
}

void PlayerBehaviour::GetCaught() {
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
    _isDead = true;
    SetUseGravity(false);
    Object().SetActive(false);
    if (RaceFlow* flow = _flow.Get()) flow->ShowChickIcon();
    // Raised last, so listeners find the chick already dead and inactive, and get the place where
    // it was caught.
    ChickGetCaughtHandler.Invoke(Name(), GetTransform().Position());
}

void PlayerBehaviour::Bounce(const glm::vec3& force) {
    if (_rigidbody) _rigidbody->AddForce(force, platform::ForceMode::Force);
}

void PlayerBehaviour::PlayerGetCaughtParticle() {
    if (platform::ParticleSystem* effect = _getCaughtEffect.Get()) effect->Play();
}

platform::Routine PlayerBehaviour::Win() {
    return EndOfRace(true, nullptr);
}

platform::Routine PlayerBehaviour::Lose(platform::SceneObject* target) {
    return EndOfRace(false, target);
}

// Lets the runner glide to a halt. The factor falls by 0.01 a frame and is applied to what is left
// of the velocity, so 20 goes to 19.8, then 19.404, and fades faster and faster. After a win the
// physics step is off, which is why the sideways motion and the camera are driven from here.
platform::Routine PlayerBehaviour::EndOfRace(bool win, platform::Ref<platform::SceneObject> target) {
    platform::Ref<PlayerBehaviour> self(this);
    _winning = win;
    if (win) {
        if (platform::ParticleSystem* effect = _particleSystemWin.Get()) effect->Play();
        for (size_t i = 0; i < _particleSystems.size(); ++i) StopEffect(i);
    }
    float f = 1;
    bool stopped = false;  // the factor reached 0: the velocity was zeroed, and the glide is over
    for (bool first = true;; first = false) {
        if (!self || !_rigidbody) co_return;
        if (!first) {
            Move();
            if (RaceCamera* camera = _camera.Get()) {
                if (win) {
                    camera->CameraWinFixedUpdate();
                } else if (platform::SceneObject* aim = target.Get()) {
                    camera->CameraWinFixedUpdate(*aim);
                }
            }
        }
        const glm::vec3 v = _rigidbody->Velocity();
        // Gravity is still on and can keep the length above 0.2, so the stopped flag ends the loop
        // even when the runner never gets slow enough.
        if (stopped || glm::length(v) < 0.2f) break;
        _rigidbody->SetVelocity(v * f);
        // Never below 0: a negative factor would turn the runner round and speed it up without end.
        stopped = f == 0;
        f = std::max(f - 0.01f, 0.0f);
        co_await platform::NextFrame{};
    }
    SetUseGravity(false);
    _isDead = true;
    _rigidbody->SetVelocity(glm::vec3(0.0f));
}

void PlayerBehaviour::SetArrow(bool visible) {
    if (platform::SceneObject* arrow = _arrowGo.Get()) arrow->SetActive(visible);
}

void PlayerBehaviour::SetCourroneFalseTuto() {
    if (platform::SceneObject* crown = _crownGo.Get()) crown->SetActive(false);
}

// Two sets of steering values that belong together: the second needs a longer drag for full
// steering and follows it more slowly.
void PlayerBehaviour::SetABControl(bool normal) {
    _xSmoothness = normal ? 1.6f : 1.45f;
    _xSpeed = normal ? 13.0f : 11.4f;
    _joystickLength = normal ? 0.08f : 0.13f;
}

void PlayerBehaviour::EquipSkin(const platform::TemplateRef& skin, const platform::TemplateRef& trail,
                                const std::shared_ptr<platform::Sprite>& tag,
                                const std::shared_ptr<platform::Material>& material1,
                                const std::shared_ptr<platform::Material>& material2) {
    // The old figure goes first, so an empty skin leaves the runner without one.
    if (platform::SceneObject* old = _currentSkinGo.Get()) old->Destroy();
    _currentSkinGo.Reset();
    _skinRef.Reset();
    platform::SceneObject* visual = _playerVisual.Get();
    if (skin.IsEmpty() || !visual) return;
    platform::SceneObject& figure = skin.Instantiate(visual);
    _currentSkinGo = figure;
    RunnerSkin* references = figure.GetComponentInChildren<RunnerSkin>(true);
    // References are held by component, so the interface is cast back to one; Skin() does the
    // reverse.
    _skinRef = dynamic_cast<platform::Component*>(references);
    platform::Renderer* body = references ? references->GetSkinnedMeshRenderer() : nullptr;
    std::vector<std::shared_ptr<platform::Material>> materials;
    // The list is edited here for the bracelets and the tag and handed to the body at the end.
    if (body) materials = body->Materials();

    if (!trail.IsEmpty()) {
        if (references) {
            // Each copy takes the bracelet scale; the template itself is shared and stays as it is.
            for (platform::SceneObject* hand :
                 {references->GetLeftHandTransform(), references->GetRightHandTransform()}) {
                if (!hand) continue;
                trail.Instantiate(hand).GetTransform().SetLocalScale(references->GetBraceletScale());
            }
        }
    } else {
        for (auto& material : materials) {
            if (!material) continue;
            if (IsBraceletSlot(material->Name(), "BC1")) {
                material = material1;
            } else if (IsBraceletSlot(material->Name(), "BC2")) {
                material = material2;
            }
        }
    }

    if (references && tag) {
        const std::shared_ptr<platform::Texture2D>& texture = tag->GetTexture();
        const int index = references->GetTagIndex();
        if (index > -2) {
            // A slot the body does not have shows no tag.
            const int slot = index == -1 ? static_cast<int>(materials.size()) - 1 : index;
            if (slot >= 0 && static_cast<size_t>(slot) < materials.size() && materials[static_cast<size_t>(slot)]) {
                materials[static_cast<size_t>(slot)]->SetMainTexture(texture);
            }
        } else if (platform::Renderer* custom = references->GetCustomTag()) {
            const auto& own = custom->Materials();
            const int slot = references->GetCustomTagIndex();
            if (slot >= 0 && static_cast<size_t>(slot) < own.size() && own[static_cast<size_t>(slot)]) {
                own[static_cast<size_t>(slot)]->SetMainTexture(texture);
            }
        }
    }
    if (body) body->SetMaterials(std::move(materials));
    // From here on the animation calls go to the new figure.
    _animator = figure.GetComponentInChildren<platform::Animator>(true);
}

void PlayerBehaviour::FrameIn() {
    if (platform::Animator* animator = Anim()) animator->SetFloat(kMove, 0.2f);
}

void PlayerBehaviour::SetIdle() {
    if (platform::Animator* animator = Anim()) animator->SetFloat(kMove, 0);
}

void PlayerBehaviour::SetIdleTrigger() {
    if (platform::Animator* animator = Anim()) animator->SetLayerWeight(3, 0);
}

void PlayerBehaviour::SetShow() {
    if (platform::Animator* animator = Anim()) animator->SetTrigger(SkinTrigger);
}

void PlayerBehaviour::ArriveFinish() {
    if (_isReference) return;
    if (platform::SceneObject* lane = FinishLane.Get()) SpawnAtPosition(lane->GetTransform().Position());
}

// --- the states' physics steps ---

void PlayerBehaviour::Running() {
    const glm::vec3 position = GetTransform().Position();
    _currentRay.origin = position;
    _currentRay.direction = kForward;
    // An obstacle within 6.5 ahead or no ground just in front both ask for a jump. If both apply
    // in one step, the second finds the runner in the air and adds no impulse.
    if (Cast(6.5f, _groundLayer)) SetState(PlayerState::JUMPING);
    _currentRay.direction = kForward - kUp;
    if (!Cast(1, _groundLayer)) SetState(PlayerState::JUMPING);
    BoundBySideWalls();

    // Lowered so that the ray meets low obstacles. The reach grows with speed, 5.7 at the start
    // speed and 8.55 at a ratio of 1.5, so that there is time for the move.
    _currentRay.origin = position - kUp * 0.3f;
    _currentRay.direction = kForward;
    const float ratio = SpeedRatio(_currentSpeed);
    if (Cast(5.7f * ratio, _jumpOverLayer)) {
        AddBoost(_hit.layer == kSliderLayer ? BoostType::SLIDER_BOOST : BoostType::OBSTACLE_BOOST, _hit.object.Get());
    }
    if (!_tookTyrolienne && Cast(2 * ratio, _tyrolienneLayer)) TakeHitZipline();

    _currentRay.origin = position;
    // The flag keeps the attack from being triggered again in each step of the approach, and
    // _lastGlass keeps a pane already broken from setting it off.
    if (!_launchingAttack && Cast(5 * ratio, _glassLayer) && _hit.object != _lastGlass) {
        _launchingAttack = true;
        if (platform::Animator* animator = Anim()) animator->SetTrigger(kAttack);
    }
}

void PlayerBehaviour::Jumping() {
    const glm::vec3 position = GetTransform().Position();
    if (platform::Animator* animator = Anim()) {
        const float vy = _rigidbody ? _rigidbody->Velocity().y : 0.0f;
        animator->SetFloat(kFallingFloat, std::clamp(vy, -10.0f, 10.0f) / 10);
    }
    _currentRay.origin = position - kUp * 0.3f;
    _currentRay.direction = kForward;
    // A wall ahead is tested before the ground, so a runner that reaches both in one step climbs.
    if (Cast(0.65f, _groundLayer)) {
        _lastPlatform = _hit.object;
        SetState(PlayerState::CLIMBING);
        return;
    }
    if (!_tookTyrolienne && Cast(1, _tyrolienneLayer)) TakeHitZipline();

    _currentRay.origin = position;
    _currentRay.direction = -kUp;
    if (Cast(0.65f, _groundLayer)) {
        // Remembered for RespawnNearBy, which leads back here after a fall.
        _lastPlatform = _hit.object;
        SetState(PlayerState::RUNNING);
        PlayEffect(kLandEffect);
        return;
    }
    if (!_tookTyrolienne) {
        bool zipline = Cast(1, _tyrolienneLayer);
        if (!zipline) {
            _currentRay.direction = kUp;
            zipline = Cast(2, _tyrolienneLayer);
        }
        if (zipline) TakeHitZipline();
    }

    _currentRay.direction = kRight;
    bool wallRight = false;
    if (Cast(0.65f, _groundLayer)) {
        // Keeps the runner 0.6 away from the surface: a wall at x = 3 gives a limit of 2.4. The
        // right side is tested first and wins when there are walls on both.
        _xMax = _hit.point.x - 0.6f;
        wallRight = true;
    } else {
        _xMax = _initXMax;
        _currentRay.direction = -kRight;
        if (!Cast(0.65f, _groundLayer)) {
            _xMin = -_initXMax;
            return;
        }
        _xMin = _hit.point.x + 0.6f;
    }
    _currentRay.direction = kForward;
    // The last cast is the one that found the wall, so the record still holds it. The side has to
    // be stored before SetState, which picks the animation by it.
    _lastPlatform = _hit.object;
    _wallJumpingRight = wallRight;
    SetState(PlayerState::WALL_RUNNING);
}

void PlayerBehaviour::WallRunning() {
    const glm::vec3 position = GetTransform().Position();
    _currentRay.origin = position - kUp * 0.4f;
    // Slants toward the wall, so the ray misses as soon as the wall ends a little ahead; leaving
    // then becomes a wall jump.
    _currentRay.direction = _wallJumpingRight ? kForward + kRight : kForward - kRight;
    if (!Cast(2, _groundLayer)) {
        SetState(PlayerState::JUMPING);
        return;
    }
    _currentRay.origin = position;
    _currentRay.direction = -kUp;
    if (Cast(0.75f, _groundLayer)) {
        SetState(PlayerState::RUNNING);
        return;
    }
    _currentRay.direction = kForward;
    if (Cast(1.5f, _groundLayer)) SetState(PlayerState::CLIMBING);
}

void PlayerBehaviour::Climbing() {
    const glm::vec3 position = GetTransform().Position();
    _currentRay.origin = position + kUp * 2.0f;
    _currentRay.direction = kForward;
    // Nothing higher up means that the top is near, so the climbing pose ends before the climb
    // does.
    if (!Cast(2, _groundLayer)) {
        if (platform::Animator* animator = Anim()) animator->SetBool(kClimb, false);
    }
    _currentRay.origin = position - kUp * 0.45f;
    if (!Cast(2, _groundLayer)) {
        // The wall is gone in front of the runner but still there 2 units lower: it has just come
        // over the edge and, after a short pause, runs on. With nothing below either, it goes into
        // a jump.
        _currentRay.origin -= kUp * 2.0f;
        if (Cast(2, _groundLayer)) {
            StartRoutine(StopMoving(0.07f, PlayerState::RUNNING));
        } else {
            SetState(PlayerState::JUMPING);
        }
        return;
    }
    _currentRay.origin = position;
    BoundBySideWalls();
    // Replaces the whole velocity, including any forward speed that the step set before.
    if (_rigidbody) _rigidbody->SetVelocity(_climbingSpeed * kUp);
    _currentRay.direction = kForward;
}

void PlayerBehaviour::ZiplineStep() {
    const glm::vec3& end = _currentTyrolienneVectors[1];
    if (platform::SceneObject* visual = _playerVisual.Get()) visual->GetTransform().LookAt(end);
    const glm::vec3 position = GetTransform().Position();
    if (_onTyrolienne) {
        // The ride runs at 60 whatever the runner's own speed, and ends 2.5 units before the end
        // point so that it is not overshot.
        if (_rigidbody) _rigidbody->SetVelocity(SafeNormalize(end - position) * 60.0f);
        if (glm::distance(position, end) >= 2.5f) return;
        _goingToTyrolienne = false;
        _onTyrolienne = false;
        SetUseGravity(true);
        if (_rigidbody) _rigidbody->SetConstraints(platform::RigidbodyConstraints::FreezeRotation);
        AddBoost(BoostType::TYROLIENNE_BOOST, nullptr);
        // The state is JUMPING already, so this adds no impulse; the take-off comes from Hop, one
        // frame later.
        SetState(PlayerState::JUMPING);
        if (_isPlayer) {
            if (RaceCamera* camera = _camera.Get()) camera->SetOnTyrolienne(false);
        }
        if (platform::Animator* animator = Anim()) animator->SetBool(kZipline, false);
        StartRoutine(Hop());
        return;
    }
    if (_rigidbody) {
        // The approach runs at twice the runner's speed, and within 1 unit of the line the ride
        // begins.
        _rigidbody->SetVelocity(SafeNormalize(_nearestPointToTyrolienne - position) * 2.0f * _currentSpeed);
    }
    if (glm::distance(position, _nearestPointToTyrolienne) < 1) _onTyrolienne = true;
}

// Uses the ray origin that the caller has set and leaves the direction pointing left, so callers
// set their own direction afterwards.
void PlayerBehaviour::BoundBySideWalls() {
    _currentRay.direction = kRight;
    _xMax = Cast(1, _groundLayer) ? _hit.point.x - 0.6f : _initXMax;
    _currentRay.direction = -kRight;
    _xMin = Cast(1, _groundLayer) ? _hit.point.x + 0.6f : -_initXMax;
}

void PlayerBehaviour::TakeHitZipline() {
    platform::SceneObject* object = _hit.object.Get();
    if (!object) return;
    // The ray may hit a part of the zipline, so its owner is looked for up the hierarchy, inactive
    // objects included.
    if (auto* zipline = object->GetComponentInParent<TyrolienneBehaviour>(true)) Tyrolienne(*zipline);
}

platform::Routine PlayerBehaviour::Hop() {
    platform::Ref<PlayerBehaviour> self(this);
    co_await platform::NextFrame{};
    if (!self) co_return;
    // Calls TakeOff directly because Jump refuses a runner that is already in the air.
    TakeOff(5);
    co_await StaticWaits::wfs0_5;
    if (!self) co_return;
    // Half a second of flight before ziplines count again, so the runner does not catch the one it
    // has just left.
    _tookTyrolienne = false;
}

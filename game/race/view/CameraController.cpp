/*
 * Moves the camera rig and its field of view by a fraction of the remaining gap on each physics
 * step, so both ease toward aims that may themselves move. Init records the starting rotation and
 * base view that later steps return to, so it has to come first. CameraFixedUpdate follows the
 * runner, choosing running or zipline aims by _ontyrolienne, while the CameraWinFixedUpdate
 * overloads hand Glide their own aims after the race. Both paths write the same rig and camera, so
 * a step should run only one of them.
 */
#include "game/race/view/CameraController.h"

#include <algorithm>
#include <cmath>

#include "core/sequence/Sequence.h"
#include "platform/loop/Time.h"
#include "platform/routine/Waits.h"
#include "platform/scene/Orientation.h"

SKYDASH_REGISTER_COMPONENT(CameraController);

using platform::Orientation;

namespace {

constexpr glm::vec3 kUp = Orientation::kUp;
constexpr glm::vec3 kRight = Orientation::kRight;
constexpr glm::vec3 kForward = Orientation::kForward;

// The glide's aims: below and left of the winner, above and ahead of the catcher.
constexpr glm::vec3 kWinAimOffset = -3.0f * kUp - 0.4f * kRight;
constexpr glm::vec3 kLoseAimOffset = 1.5f * kUp + 0.4f * kForward;
constexpr float kCloseAllDelay = 0.5f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The physics step in unscaled seconds.
float UnscaledStep() {
    // A fixed step is game time, so dividing by the scale gives real time: 0.02 s at scale 0.5
    // lasts 0.04 s. At scale 0 the plain step is returned to avoid a division by zero.
    const double scale = platform::Time::TimeScale();
    const double step = platform::Time::FixedDeltaTime();
    return static_cast<float>(scale > 0 ? step / scale : step);
}

}  // namespace

void CameraController::Reflect(platform::TypeBuilder<CameraController>& type) {
    type.Field("_transform", &CameraController::_transform)
        .Field("_targetRigidBody", &CameraController::_targetRigidBody)
        .Field("_targetVisuelTransform", &CameraController::_targetVisuelTransform)
        .Field("_mainCamera", &CameraController::_mainCamera)
        .Field("_animator", &CameraController::_animator)
        .Field("_offSet", &CameraController::_offSet)
        .Field("_speed", &CameraController::_speed)
        .Field("_velocityToDeZoom", &CameraController::_velocityToDeZoom)
        .Field("_dezoomCoef", &CameraController::_dezoomCoef)
        .Field("_dezoomSpeed", &CameraController::_dezoomSpeed)
        .Field("_initFOV", &CameraController::_initFOV)
        .Field("_maxFOV", &CameraController::_maxFOV)
        .Field("_XToStartMoving", &CameraController::_XToStartMoving)
        .Field("_initPos", &CameraController::_initPos)
        .Field("_directionalLight", &CameraController::_directionalLight)
        .Field("_lastCoef", &CameraController::_lastCoef)
        .Field("_currentXToStartMoving", &CameraController::_currentXToStartMoving)
        .Field("_ontyrolienne", &CameraController::_ontyrolienne)
        .Field("_quaternionToLookAt", &CameraController::_quaternionToLookAt)
        .Field("_initQuaternion", &CameraController::_initQuaternion)
        .Field("_addtionInitFOV", &CameraController::_addtionInitFOV);
}

void CameraController::OnCreate() {
    if (!_mainCamera) _mainCamera = Object().GetComponentInChildren<platform::Camera>(true);
}

platform::SceneObject* CameraController::Rig() {
    platform::SceneObject* rig = _transform.Get();
    return rig ? rig : &Object();
}

float CameraController::FieldOfView() const {
    const platform::Camera* camera = _mainCamera.Get();
    return camera ? camera->FieldOfView() : 0.0f;
}

void CameraController::SetFieldOfView(float degrees) {
    if (platform::Camera* camera = _mainCamera.Get()) camera->SetFieldOfView(degrees);
}

void CameraController::Init() {
    s_instance = this;
    platform::Transform& rig = Rig()->GetTransform();
    _initQuaternion = rig.Rotation();
    _initPos = rig.Position();
    _currentXToStartMoving = _XToStartMoving;
    _offSet = glm::vec3(0.0f);
    // The menu's follow law runs before the skills have had their say at the end of the frame: it must not drive
    // the view toward 0 meanwhile.
    _addtionInitFOV = _initFOV;
    CloseAllCamera();
    SetFOV();
}

void CameraController::SetFOV() {
    StartRoutine(FieldOfViewFromSkills());
}

platform::Routine CameraController::FieldOfViewFromSkills() {
    co_await platform::EndOfFrame{};
    RunnerSkills* skills = _skills.Get();
    // Only the stored base changes here; the camera takes it over in later follow steps or at the
    // next Reset.
    _addtionInitFOV = skills ? skills->CameraDistance(_initFOV) : _initFOV;
}

void CameraController::Play() {
    // Reset also leaves the zipline and sets the shadows.
    Reset();
    // Has to come after Reset, which has just set the narrow menu dead zone; the other way round
    // the race would run with 0.1.
    _currentXToStartMoving = _XToStartMoving;
    _offSet = glm::vec3(0.0f);
    CloseAllCamera();
}

void CameraController::Reset() {
    _currentXToStartMoving = kMenuDeadZone;
    StopRoutine(_routine);
    _routine = {};
    if (platform::Animator* animator = _animator.Get()) {
        animator->Rebind();
        animator->SetEnabled(false);
    }
    SetFieldOfView(_addtionInitFOV);
    EnableShadow();
    _ontyrolienne = false;
}

void CameraController::CameraFixedUpdate() {
    const platform::Rigidbody* body = _targetRigidBody.Get();
    if (!body) return;
    platform::Transform& rig = Rig()->GetTransform();
    const glm::vec3 p = body->Position();
    const glm::vec3 c = rig.Position();
    const float w = _currentXToStartMoving;

    const float b = p.x + _offSet.x;
    float aimX = c.x;
    // Inside the dead zone the aim keeps the rig's own x, so small sideways moves leave the view
    // still. Outside, the aim is the nearest edge of the zone, not the runner: with w = 5, b = 8
    // and the rig at 0, aimX is 3.
    if (c.x - b < -w) {
        aimX = b - w;
    } else if (c.x - b > w) {
        aimX = b + w;
    }
    glm::vec3 aim(aimX, p.y + _offSet.y, p.z + _offSet.z);

    const float du = UnscaledStep();
    float target = 0;
    float viewFactor = _dezoomSpeed * du;
    if (!_ontyrolienne) {
        rig.SetRotation(glm::slerp(rig.Rotation(), _initQuaternion, Clamp01(du * _dezoomSpeed * 2)));
        const float v = body->Velocity().z;
        // Speeds below _velocityToDeZoom count as equal to it, so slow running adds nothing to the
        // base. With the default values and a base of 60, speed 25 gives 75 degrees; speed 50
        // would give 100 and is capped at 90.
        target =
            std::min(_maxFOV, _addtionInitFOV + _dezoomCoef * (std::max(v, _velocityToDeZoom) - _velocityToDeZoom));
    } else {
        rig.SetRotation(glm::slerp(rig.Rotation(), _quaternionToLookAt, Clamp01(du * _dezoomSpeed)));
        target = kZiplineFOV;
        aim -= kUp;
        viewFactor *= 2;
    }
    const float fov = FieldOfView();
    SetFieldOfView(fov + Clamp01(viewFactor) * (target - fov));

    // Game time here, unlike the view and rotation: in slow motion the follow slows with the
    // runner while those keep their real-time pace. With _speed 5 and a 0.02 s step the rig covers
    // a tenth of the gap.
    const float k = Clamp01(_speed * static_cast<float>(platform::Time::FixedDeltaTime()));
    rig.SetPosition(c + k * (aim - c));
}

void CameraController::CameraWin() {
    if (platform::Animator* animator = _animator.Get()) animator->SetEnabled(true);
    StopRoutine(_routine);
    _routine = StartRoutine(WinTimer());
}

platform::Routine CameraController::WinTimer() {
    co_await platform::WaitRealSeconds(kWinSeconds);
}

void CameraController::CameraWinFixedUpdate() {
    if (const platform::Rigidbody* body = _targetRigidBody.Get()) Glide(body->Position() + kWinAimOffset);
}

void CameraController::CameraWinFixedUpdate(platform::SceneObject& target) {
    Glide(target.GetTransform().Position() + kLoseAimOffset);
}

void CameraController::Glide(const glm::vec3& aim) {
    // Timed by the unscaled time since the game started, read from the platform's clock (so a run repeats): the
    // longer the game has been open, the quicker the glide reaches its aim.
    const float t = static_cast<float>(platform::Time::UnscaledTime());
    platform::Transform& rig = Rig()->GetTransform();
    const glm::vec3 c = rig.Position();
    // With _speed 5, 110 s of running time gives a factor of 0.5 per step; from 220 s on it is
    // clamped to 1 and one step puts the rig on its aim.
    rig.SetPosition(c + Clamp01(_speed * t / kGlideDivisor) * (aim - c));
    const float fov = FieldOfView();
    SetFieldOfView(fov + Clamp01(_dezoomSpeed * t / kGlideFOVDivisor) * (kWinFOV - fov));
}

void CameraController::SetTyrolienneToLookAt(platform::SceneObject& target) {
    const glm::vec3 direction = target.GetTransform().Position() - Rig()->GetTransform().Position();
    const float length = glm::length(direction);
    // Computed once from where the rig stands at the call; CameraFixedUpdate turns toward it while
    // _ontyrolienne is set. The length test avoids dividing by zero when the rig is at the target.
    _quaternionToLookAt = Orientation::LookRotation(length < 1e-5f ? glm::vec3(0.0f) : direction / length);
}

void CameraController::EnableShadow() {
    platform::Light* sun = _directionalLight.Get();
    RaceFlow* flow = _flow.Get();
    if (!sun || !flow) return;
    const float fps = flow->GetFps();
    // The fraction is dropped first, so 25.9 counts as 25 and gives no shadows, while 26 does. A
    // rate that is not finite also gives none.
    const bool shadows = std::isfinite(fps) && std::trunc(fps) > static_cast<float>(kShadowFrameRate);
    sun->SetShadows(shadows ? platform::LightShadows::Hard : platform::LightShadows::None);
}

void CameraController::CloseAllCamera() {
    // Captured instead of a bare this, because the component may be gone when the delay ends; the
    // callback tests it first.
    const platform::Ref<CameraController> self(this);
    Orvane::Services::DevTools::Sequence::Run(
        [self] {
            if (self) self->EnableShadow();
        },
        kCloseAllDelay);
}

void CameraController::EnableShopCamera() {
    // Holds only until EnableShadow next runs, directly or through Reset or CloseAllCamera.
    if (platform::Light* sun = _directionalLight.Get()) sun->SetShadows(platform::LightShadows::None);
}

void CameraController::EnableChestRoomCamera() {
    EnableShopCamera();
}

void CameraController::EnableCamera(bool enable) {
    // Hiding leaves the camera enabled and cuts off what lies more than 5 units away.
    if (platform::Camera* camera = _mainCamera.Get()) camera->SetFarClipPlane(enable ? kFarClipShown : kFarClipHidden);
}

void CameraController::OnValidate() {
    if (!_transform) _transform = &Object();
    _initPos = Rig()->GetTransform().Position();
    SetFieldOfView(_addtionInitFOV);
}

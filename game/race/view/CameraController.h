#pragma once
// The follow camera: moves the camera rig (the camera is its child) after the player's runner. The rig keeps the
// runner in view with a lateral dead zone, the view widens with the runner's forward speed, the rig turns toward a
// zipline's end while the runner rides it, and after a race it glides toward the winner or the catcher while the
// view closes to 35 degrees. It also switches the sun's shadows by the measured frame rate.
//
// The game flow calls Init once, CameraFixedUpdate each physics step from the menu until a race ends, Play at a
// race's start, CameraWin at its end and Reset back in the menu; the runner's end-of-race routines drive the glides.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/race/common/RaceFlow.h"
#include "game/race/common/RaceSeam.h"
#include "game/race/runners/RaceCamera.h"
#include "game/race/runners/RunnerSkills.h"
#include "game/race/view/GameCamera.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class CameraController : public platform::Behaviour, public RaceCamera, public GameCamera {
public:
    static void Reflect(platform::TypeBuilder<CameraController>& type);

    // The dead zone in the menu, the zipline's view, the view the glide closes to.
    static constexpr float kMenuDeadZone = 0.1f;
    static constexpr float kZiplineFOV = 50;
    static constexpr float kWinFOV = 35;
    // The glide's pace: its factors are the follow rate and the view rate times the unscaled seconds since the game
    // started, over these.
    static constexpr float kGlideDivisor = 1100;
    static constexpr float kGlideFOVDivisor = 2000;
    // Seconds the end-of-race timer lets pass.
    static constexpr double kWinSeconds = 3;
    // Shadows need a frame rate above this.
    static constexpr int kShadowFrameRate = 25;
    // Far clip plane of the main camera, shown and hidden.
    static constexpr float kFarClipShown = 560;
    static constexpr float kFarClipHidden = 5;

    // The last camera that ran Init; null before.
    static CameraController* Instance() { return s_instance.Get(); }

    void Init() override;
    // Has the race's field of view computed from the skills at the end of this frame (a routine on the camera).
    void SetFOV() override;
    void SetFOVWithSkill() { SetFOV(); }
    void Play() override;
    void Reset() override;
    void CameraFixedUpdate() override;
    void CameraWin() override;
    void CameraWinFixedUpdate() override;
    void CameraWinFixedUpdate(platform::SceneObject& target) override;
    void SetTyrolienneToLookAt(platform::SceneObject& target) override;
    void SetOnTyrolienne(bool riding) override { _ontyrolienne = riding; }
    void EnableShadow();
    // EnableShadow, half a second from now.
    void CloseAllCamera();
    void EnableShopCamera();
    void EnableChestRoomCamera();
    void EnableCamera(bool enable);
    // The editor's hook when the component is edited: takes the rig's transform and start, applies the view.
    void OnValidate();

    float GetAddtionInitFOV() const { return _addtionInitFOV; }
    float GetCurrentXToStartMoving() const { return _currentXToStartMoving; }
    bool IsOnTyrolienne() const { return _ontyrolienne; }

protected:
    void OnCreate() override;

private:
    platform::SceneObject* Rig();
    platform::Routine FieldOfViewFromSkills();
    platform::Routine WinTimer();
    // One glide step toward the aim.
    void Glide(const glm::vec3& aim);
    void SetFieldOfView(float degrees);
    float FieldOfView() const;

    inline static platform::Ref<CameraController> s_instance;

    // Editor references.
    platform::Ref<platform::SceneObject> _transform;              ///< the rig; the camera is its child
    platform::Ref<platform::Rigidbody> _targetRigidBody;          ///< the body of the player's runner
    platform::Ref<platform::SceneObject> _targetVisuelTransform;  ///< kept for the scenes; not read
    platform::Ref<platform::Camera> _mainCamera;
    platform::Ref<platform::Animator> _animator;       ///< the rig's animator, enabled only for the end-of-race shot
    platform::Ref<platform::Light> _directionalLight;  ///< the sun, whose shadows follow the frame rate

    // Editor values (the ones set at construction are the defaults).
    glm::vec3 _offSet{0.0f};       ///< added to the runner's position for the aim; zeroed by Init and Play
    float _speed = 5;              ///< follow rate per second of game time
    float _velocityToDeZoom = 10;  ///< forward speed (units per second) above which the view widens
    float _dezoomCoef = 1;         ///< degrees of view per unit of speed above _velocityToDeZoom
    float _dezoomSpeed = 1;        ///< rate of the view and rotation changes per unscaled second
    float _initFOV = 60;           ///< degrees: the base view the skills adjust
    float _maxFOV = 90;            ///< degrees: the speed widening's bound
    float _XToStartMoving = 5;     ///< half-width of the lateral dead zone during a race, in units
    glm::vec3 _initPos{0.0f};      ///< the rig's starting position; stored, not read

    // Run state.
    platform::RoutineHandle _routine;  ///< the running end-of-race timer
    float _lastCoef = 0;               ///< kept for the scenes; not read
    float _currentXToStartMoving = 0;  ///< the dead zone in force: _XToStartMoving in a race, 0.1 in the menu
    bool _ontyrolienne = false;        ///< the player's runner rides a zipline
    glm::quat _quaternionToLookAt{1.0f, 0.0f, 0.0f, 0.0f};  ///< the rig's rotation toward the zipline's end
    glm::quat _initQuaternion{1.0f, 0.0f, 0.0f, 0.0f};  ///< the rig's starting rotation, turned back to off a zipline
    // The race's field of view in degrees: _initFOV as the skills adjust it.
    float _addtionInitFOV = 0;

    RaceSeam<RaceFlow> _flow;
    RaceSeam<RunnerSkills> _skills;
};

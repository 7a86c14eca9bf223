#pragma once
// The runner: it runs along the world z axis by itself and is steered sideways by dragging. Ray casts ahead of it
// decide when it jumps, runs along a wall, climbs, takes a zipline or attacks a glass pane; track pieces boost it.
// The player's runner is one; the bots, the chicks and the eagle derive from it and override its virtual
// operations. Nothing runs by itself: the race director calls UpdatePlayer each frame and FixedUpdatePlayer each
// physics step; only its routines and its trigger handler run on their own.
//
// Every cast reuses one ray (_currentRay) and one hit record (_hit); a physics step makes at most seven per runner.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/race/common/RaceFlow.h"
#include "game/race/common/RaceSeam.h"
#include "game/race/runners/BoostType.h"
#include "game/race/runners/PlayerState.h"
#include "game/race/runners/RaceCamera.h"
#include "game/race/runners/RunnerSkills.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Signal.h"

class RunnerSkin;
class TyrolienneBehaviour;

class PlayerBehaviour : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<PlayerBehaviour>& type);

    // Animator parameter ids.
    static const int kMove;
    static const int kJumpOver;
    static const int kJumpOverFloat;
    static const int kWallRunR;
    static const int kWallRunL;
    static const int kOnAir;
    static const int kClimb;
    static const int kJumpFloat;
    static const int kFallingFloat;
    static const int kZipline;
    static const int kAttack;
    static const int SkinTrigger;  // "PreviewSkin"

    // Physics layers the rules name: sliders among the jump-over layers, and glass panes.
    static constexpr int kSliderLayer = 12;
    static constexpr int kGlassLayer = 18;

    // "A whole random number from a to b": integer draws exclude the upper bound, so this is a to b - 1.
    static int WholeRandom(int from, int to);
    // The point of segment a-b closest to p (a itself for a segment shorter than about 0.03).
    static glm::vec3 ClosestPoint(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p);
    // Ray casts made by every runner so far (the seven-per-step budget is checked against it).
    static int64_t CastCount() { return s_castCount; }

    // The operations the bots override, in their slot order.
    virtual void Init(const glm::vec3& initPosition, bool chaseMode);
    virtual void Play();
    virtual void UpdatePlayer();
    virtual void FixedUpdatePlayer();
    virtual void Move();
    virtual void SetState(PlayerState state);
    virtual void AddBoost(BoostType type, platform::SceneObject* source);
    virtual void SpawnAtPosition(const glm::vec3& position);
    virtual void Nerf();
    virtual void SetPlace(int place);
    virtual void SetSpeedBasedOnPlayerPosition(float playerZ);
    virtual void SetName(const std::string& name);
    virtual void ApplyNerf(bool apply);
    virtual platform::Routine EnemyWin();

    void BeforePlay();
    void SetSphereCollider(float radius);
    void Nerf(float lerp) { nerfLerp = lerp; }
    void StartBuff(float value);
    void StopBuff();
    void SetEagle(bool isEagle) { _isEagle = isEagle; }
    void UpgradeClimbSpeed();
    void Jump(float force);
    void WallJumping();
    void ChickAddBoost();
    void Tyrolienne(TyrolienneBehaviour& zipline);
    platform::Routine StopMoving(float seconds, PlayerState state);
    void RespawnNearBy();
    void CheckPosition(const glm::vec3& target);
    void Reset(const glm::vec3& position);
    void Death();
    void GetCaught();
    void Bounce(const glm::vec3& force);
    void PlayerGetCaughtParticle();
    // End-of-race routines; the race director runs them on its own component.
    platform::Routine Win();
    platform::Routine Lose(platform::SceneObject* target);

    void SetArrow(bool visible);
    void SetCourroneFalseTuto();
    void SetChaosPlace(int place) { _currentPlace = place; }
    int GetPlace() const { return _currentPlace; }
    float GetZPosition() const;
    void SetABControl(bool normal);
    // Dresses the runner: the skin figure under the visual, a bracelet of the trail on each hand (or the two
    // materials on the figure's bracelet slots when there is no trail), and the tag's picture.
    void EquipSkin(const platform::TemplateRef& skin, const platform::TemplateRef& trail,
                   const std::shared_ptr<platform::Sprite>& tag, const std::shared_ptr<platform::Material>& material1,
                   const std::shared_ptr<platform::Material>& material2);
    // Menu preview poses.
    void FrameIn();
    void SetIdle();
    void SetIdleTrigger();
    void SetShow();
    // Developer shortcut: straight to the finish lane.
    void ArriveFinish();

    float CurrentSpeed() const { return _currentSpeed; }
    PlayerState CurrentState() const { return _currentState; }
    platform::SceneObject* PlayerVisual() const { return _playerVisual.Get(); }
    bool IsPlayer() const { return _isPlayer; }
    bool IsDead() const { return _isDead; }
    // Between the finish (or the end of a chaos race) and the next start.
    bool IsWinning() const { return _winning; }
    bool IsEagle() const { return _isEagle; }
    platform::SceneObject* CurrentSkin() const { return _currentSkinGo.Get(); }

    // Raised with the runner's position when an eagle catches this chick.
    platform::Signal<glm::vec3> ChickGetCaughtHandler;

protected:
    void OnCreate() override;
    // Glass panes break as the runner goes through them.
    void OnTriggerEnter(platform::Collider& other) override;

    // One cast of _currentRay: true on a hit, which _hit then holds.
    bool Cast(float length, uint32_t layerMask);
    // A speed over the start speed, 1 when the start speed is not above 0 (a zero start speed would give inf).
    float SpeedRatio(float speed) const;
    void PlayEffect(size_t index);
    void StopEffect(size_t index);
    platform::Animator* Anim() const { return _animator.Get(); }
    int WallRunSide() const { return _wallJumpingRight ? kWallRunR : kWallRunL; }
    void SetVerticalVelocity(float vy);
    // Through the body when there is one, so that the simulation takes the new place; else the transform.
    void PlaceAt(const glm::vec3& position);
    void AddImpulse(const glm::vec3& impulse);
    // The stuck watch of the rescue checks: counts the frame time while the runner stands within `distance` of
    // `last` (where the previous check found it), and is true, starting the count again, once that passes
    // `seconds`.
    bool StuckFor(float distance, float seconds, float& stillTime, const glm::vec3& last) const;
    void SetUseGravity(bool use);

    // The jump pose and an impulse of `strength` along the jump vector, its upward part growing with the speed.
    void TakeOff(float strength);

    void Running();
    void Jumping();
    void WallRunning();
    void Climbing();
    void ZiplineStep();
    // The sideways bounds from a wall within a unit of _currentRay's origin on either side (none: the start
    // bound).
    void BoundBySideWalls();
    // Takes the zipline of the collider _hit holds, when it or a parent has one.
    void TakeHitZipline();
    platform::Routine Hop();
    platform::Routine EndOfRace(bool win, platform::Ref<platform::SceneObject> target);

    // Editor values (the ones set at construction are the defaults).
    float _initSpeed = 4;
    float _maxSpeed = 8;
    float _coefBoost = 1.2f;
    float _climbingSpeed = 4;
    float _xSmoothness = 1;
    float _xSpeed = 1;
    float _rotationLerp = 1;
    float _rotationMax = 25;
    float _joystickLength = 0.1f;
    float _xMax = 10;
    float _xMin = -10;
    float _jumpForce = 4;
    glm::vec3 _jumpVector{0.0f, 1.0f, 0.0f};
    glm::vec3 _chickJumpVector{0.0f, 1.0f, 0.0f};
    float _yToDie = -7;
    float _holdDownDecceleration = 0.9f;
    bool _isPlayer = false;
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Ref<platform::SceneObject> _playerVisual;
    platform::Ref<platform::SceneObject> _currentSkinGo;
    platform::Ref<platform::SceneObject> _crownGo;
    platform::Ref<platform::SceneObject> _arrowGo;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Camera> _mainCamera;
    uint32_t _groundLayer = 0;
    uint32_t _jumpOverLayer = 0;
    uint32_t _tyrolienneLayer = 0;
    uint32_t _glassLayer = 0;
    std::vector<platform::Ref<platform::ParticleSystem>> _particleSystems;
    platform::Ref<platform::ParticleSystem> _particleSystemWin;
    platform::Ref<platform::SceneObject> _breakingGlassGO;
    platform::Ref<platform::ParticleSystem> _getCaughtEffect;
    bool _isReference = false;
    platform::Ref<platform::SceneObject> FinishLane;

    PlayerState _currentState = PlayerState::STANBY;
    float _currentSpeed = 0;
    int _currentPlace = 1;
    platform::Ref<platform::BoxCollider> _smallCollider;
    platform::Ref<platform::BoxCollider> _bigCollider;
    bool _isDead = false;
    bool _wallJumpingRight = false;
    bool _isGoingForward = false;
    bool _canRotate = true;
    bool _stopMoving = false;
    bool _winning = false;
    bool _goingToTyrolienne = false;
    bool _onTyrolienne = false;
    bool _tookTyrolienne = false;
    bool _launchingAttack = false;
    platform::RaycastHit _hit;
    platform::Ray _currentRay;
    glm::vec3 _mouseDownPosition{0.0f};
    glm::vec3 _currentMousePosition{0.0f};
    glm::vec3 _movementMousePosition{0.0f};
    // Start, end, and the unit direction from start to end.
    std::array<glm::vec3, 3> _currentTyrolienneVectors{};
    glm::vec3 _nearestPointToTyrolienne{0.0f};
    glm::vec3 _initPos{0.0f};
    float _initXMax = 10;
    float _initJoystickLength = 0.1f;
    float _initXSmoothness = 1;
    float _initRotationLerp = 10;
    float _coefReduceSpeed = 0;
    platform::Ref<platform::SceneObject> _lastPlatform;
    platform::Ref<platform::SceneObject> _lastBoost;
    platform::Ref<platform::SceneObject> _lastGlass;
    // The worn figure's references (a RunnerSkin).
    platform::Ref<platform::Component> _skinRef;
    float _curInitSpeed = 0;
    bool _isEagle = false;
    float nerfLerp = 0;
    float oriClimbSpeed = 0;
    bool isUpgradeClimbSpeed = false;
    float buffValue = 0;
    bool startBuff = false;
    float _stayTimes = 0;
    glm::vec3 _stayPos{0.0f};
    float playerEagleLimitHeightSpeed = 0;

    RaceSeam<RunnerSkills> _skills;
    RaceSeam<RaceCamera> _camera;
    RaceSeam<RaceFlow> _flow;

private:
    RunnerSkin* Skin() const;

    inline static int64_t s_castCount = 0;
};

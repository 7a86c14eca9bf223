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
    // The layers its rays take for ground: what a player reads of the track as surfaces to run on.
    uint32_t GroundLayerMask() const { return _groundLayer; }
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

    // Editor values (the ones set at construction are the defaults). Distances are world units, speeds world units
    // per second of game time.
    float _initSpeed = 4;                     ///< forward speed at a race's start, before the skills adjust it
    float _maxSpeed = 8;                      ///< cap of the forward speed under boosts
    float _coefBoost = 1.2f;                  ///< factor one boost multiplies the forward speed by
    float _climbingSpeed = 4;                 ///< upward speed while climbing; Play sets 6 (9 for the player's eagle)
    float _xSmoothness = 1;                   ///< scales the drag into the sideways target offset
    float _xSpeed = 1;                        ///< per second: share of the way to the sideways target covered
    float _rotationLerp = 1;                  ///< per second: share of the way the visual turns toward its target
    float _rotationMax = 25;                  ///< degrees: the visual's largest turn while steering
    float _joystickLength = 0.1f;             ///< viewport widths: half the drag beyond which the anchor follows
    float _xMax = 10;                         ///< right bound of x; the side rays move it next to a wall
    float _xMin = -10;                        ///< left bound of x; the side rays move it next to a wall
    float _jumpForce = 4;                     ///< size of every jump impulse
    glm::vec3 _jumpVector{0.0f, 1.0f, 0.0f};  ///< direction of the jump impulses
    glm::vec3 _chickJumpVector{0.0f, 1.0f, 0.0f};  ///< direction of a chick's catch-up jump (ChickAddBoost)
    float _yToDie = -7;                            ///< world y below which the runner respawns
    float _holdDownDecceleration = 0.9f;           ///< factor the drag decays by each frame while nothing touches
    bool _isPlayer = false;                        ///< the player's runner (skills, camera, colliders)
    bool _isReference = false;                     ///< a display-only figure (the menu's preview): updates do nothing
    // Layer masks of the ray casts.
    uint32_t _groundLayer = 0;      ///< track surfaces and walls
    uint32_t _jumpOverLayer = 0;    ///< jump-over obstacles and sliders
    uint32_t _tyrolienneLayer = 0;  ///< ziplines
    uint32_t _glassLayer = 0;       ///< glass panes

    // Editor references.
    platform::Ref<platform::Rigidbody> _rigidbody;  ///< the runner's body; OnCreate takes the object's own if unset
    platform::Ref<platform::SceneObject> _playerVisual;   ///< child that carries the skin and turns while steering
    platform::Ref<platform::SceneObject> _currentSkinGo;  ///< the worn skin figure under _playerVisual (EquipSkin)
    platform::Ref<platform::SceneObject> _crownGo;        ///< shown for first place
    platform::Ref<platform::SceneObject> _arrowGo;        ///< target arrow of the chaos modes
    platform::Ref<platform::Animator> _animator;          ///< the worn figure's animator (EquipSkin replaces it)
    platform::Ref<platform::Camera> _mainCamera;          ///< turns the pointer into viewport units
    // Effects by index: 0 boost and zipline, 1 and 6 boost, 2 fast jump or boost, 3 running, 4 landing, 5 and 7 wall
    // jump right and left, 8 every jump impulse.
    std::vector<platform::Ref<platform::ParticleSystem>> _particleSystems;
    platform::Ref<platform::ParticleSystem> _particleSystemWin;  ///< played by Win
    platform::Ref<platform::SceneObject> _breakingGlassGO;       ///< effect restarted when a pane breaks
    platform::Ref<platform::ParticleSystem> _getCaughtEffect;    ///< played where this chick is caught
    platform::Ref<platform::SceneObject> FinishLane;  ///< where ArriveFinish puts the runner (developer shortcut)

    // Run state.
    PlayerState _currentState = PlayerState::STANBY;
    float _currentSpeed = 0;  ///< forward speed now: the start speed times the boosts, capped at _maxSpeed
    int _currentPlace = 1;    ///< 1 for first
    platform::Ref<platform::BoxCollider> _smallCollider;  ///< the player's first box: on, but for the eagle
    platform::Ref<platform::BoxCollider> _bigCollider;    ///< the player's second box: on for the eagle only
    bool _isDead = false;                                 ///< frozen: no updates until Play or Init
    bool _wallJumpingRight = false;                       ///< the wall being run along is on the runner's right
    bool _isGoingForward = false;                         ///< the physics step imposes the forward speed
    bool _canRotate = true;                               ///< the visual turns with the steering (not along a wall)
    bool _stopMoving = false;                             ///< StopMoving holds the runner still
    bool _winning = false;            ///< from Win until the next Play: no steering, no physics step
    bool _goingToTyrolienne = false;  ///< on the way to a zipline or riding it
    bool _onTyrolienne = false;       ///< riding the zipline (past the approach to its nearest point)
    bool _tookTyrolienne = false;     ///< no new zipline until a landing, wall, climb or the hop's end
    bool _launchingAttack = false;    ///< the attack on a glass pane ahead has been fired
    platform::RaycastHit _hit;        ///< the last cast's hit
    platform::Ray _currentRay;        ///< the one ray every cast reuses
    // Pointer positions in viewport units (0 to 1 across the screen).
    glm::vec3 _mouseDownPosition{0.0f};      ///< the drag's anchor: where it went down, moved along by Move
    glm::vec3 _currentMousePosition{0.0f};   ///< where the pointer is held
    glm::vec3 _movementMousePosition{0.0f};  ///< the drag: held position minus anchor, decaying once released
    // Start, end, and the unit direction from start to end.
    std::array<glm::vec3, 3> _currentTyrolienneVectors{};
    glm::vec3 _nearestPointToTyrolienne{0.0f};  ///< the point of the zipline the approach heads for
    glm::vec3 _initPos{0.0f};                   ///< the spawn point, where a respawn without a platform goes
    float _initXMax = 10;                       ///< _xMax taken at Init: the bound on each side away from walls
    float _initJoystickLength = 0.1f;           ///< _joystickLength taken at Init; kept, not read
    float _initXSmoothness = 1;                 ///< _xSmoothness taken at Init; kept, not read
    float _initRotationLerp = 10;               ///< _rotationLerp taken at Init, restored when the pointer goes down
    float _coefReduceSpeed = 0;                 ///< 0-1 share of the forward speed the catch-up rule cuts (1: stands)
    platform::Ref<platform::SceneObject> _lastPlatform;  ///< surface last landed on or climbed: the respawn's place
    platform::Ref<platform::SceneObject> _lastBoost;     ///< source of the last boost; the same one twice boosts once
    platform::Ref<platform::SceneObject> _lastGlass;     ///< the pane last broken, not attacked again
    // The worn figure's references (a RunnerSkin).
    platform::Ref<platform::Component> _skinRef;
    float _curInitSpeed = 0;           ///< this race's start speed (skills included); climbs and respawns reset to it
    bool _isEagle = false;             ///< an eagle of a chaos mode, the player's or the computer's
    float nerfLerp = 0;                ///< 0-1 share of the forward speed cut for one physics step; cleared after it
    float oriClimbSpeed = 0;           ///< climbing speed to restore after UpgradeClimbSpeed's step; 0 when none
    bool isUpgradeClimbSpeed = false;  ///< the next physics step climbs at 50
    float buffValue = 0;               ///< while startBuff: forward speed is _currentSpeed times (1 + buffValue)
    bool startBuff = false;            ///< the head-start buff is on
    float _stayTimes = 0;              ///< seconds of game time within 0.05 of _stayPos; past 2 the runner is lifted
    glm::vec3 _stayPos{0.0f};          ///< position at the previous CheckPosition
    float playerEagleLimitHeightSpeed = 0;  ///< speed the last jump boost's height used; 18 at most for the eagle

    RaceSeam<RunnerSkills> _skills;
    RaceSeam<RaceCamera> _camera;
    RaceSeam<RaceFlow> _flow;

private:
    RunnerSkin* Skin() const;

    inline static int64_t s_castCount = 0;
};

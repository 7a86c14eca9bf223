#pragma once
// The computer eagle of the chick mode: it enters the race 3 s after the others and hunts its target, the rearmost
// chick the race director names. It aims sideways at the target; close behind the player's chick it shadows it
// for a while (ChanceTime seconds, once a race), hovering from side to side just above or below its speed; it
// holds back when it has overtaken its target, and a computer chick it has hunted for 4 s is taken at once. Touching
// the player's chick wins the race for it.

#include <glm/vec3.hpp>

#include "game/race/common/ChaosEagle.h"
#include "game/race/runners/EnemyBehaviour.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Signal.h"

class EagleBehaviour : public EnemyBehaviour, public ChaosEagle {
public:
    static void Reflect(platform::TypeBuilder<EagleBehaviour>& type);

    // Seconds the eagle waits after the start.
    static constexpr double kStartDelay = 3;
    // ChanceTime is a whole number of seconds from kChanceTimeFrom to kChanceTimeTo - 1.
    static constexpr int kChanceTimeFrom = 10;
    static constexpr int kChanceTimeTo = 14;
    // Seconds of hunting one computer chick before it is taken.
    static constexpr float kCatchTime = 4;

    void Init(const glm::vec3& initPosition, bool chaseMode) override;
    void Play() override;
    void UpdatePlayer() override;
    void FixedUpdatePlayer() override;
    void Move() override;
    void Nerf() override;
    platform::Routine EnemyWin() override;

    void SetEagleTarget(PlayerBehaviour* target) override { _targetEnemy = target; }
    platform::Signal<>& EagleWinHandler() override { return _eagleWinHandler; }

    PlayerBehaviour* GetTarget() const { return _targetEnemy.Get(); }
    bool IsPlaying() const { return _isPlaying; }
    float GetChanceTime() const { return ChanceTime; }

protected:
    // Catches the player's runner.
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine DelayPlay();

    // Editor values.
    float _addCatupSpeed = 0;  ///< kept for the scenes; not read

    // Run state.
    platform::Ref<PlayerBehaviour> _targetEnemy;      ///< the chick hunted, named by the race director
    bool _isPlaying = false;                          ///< past the start delay and not yet won
    float _originalSpeed = 0;                         ///< the speed before it held back behind an overtaken target
    bool _isFrontTarget = false;                      ///< holding back: more than 5 units ahead of the target
    glm::vec3 _initPosition{0.0f};                    ///< the spawn point; back there when 60 units ahead of the player
    float _curCatchTime = 0;                          ///< seconds of game time hunting the same computer chick
    platform::Ref<PlayerBehaviour> _lastTargetEnemy;  ///< the target of the previous frame
    platform::Signal<> _eagleWinHandler;              ///< raised once when it catches the player's chick
    platform::RoutineHandle delayPlay;                ///< the running start delay
    // Shadowing the player's chick, once a race.
    int _chance = 0;             ///< 1 once the shadowing happened this race
    float _chanceTime = 0;       ///< seconds of game time spent shadowing
    float ChanceTime = 0;        ///< seconds the shadowing lasts, drawn at Play
    float _hoverAxisX = 0;       ///< kept for the scenes; not read
    bool _isHoverRight = false;  ///< the hover drifts left (off: right); it turns with the chick 4 units the other way
};

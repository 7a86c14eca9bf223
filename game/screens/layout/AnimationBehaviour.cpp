/*
 * Restarts one animator state at each enable, taking its start time and speed from the reflected
 * fields.
 */
#include "game/screens/layout/AnimationBehaviour.h"

#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(AnimationBehaviour);

void AnimationBehaviour::Reflect(platform::TypeBuilder<AnimationBehaviour>& type) {
    type.Field("_animator", &AnimationBehaviour::_animator)
        .Field("_startAt", &AnimationBehaviour::_startAt)
        .Field("_speed", &AnimationBehaviour::_speed)
        .Field("_random", &AnimationBehaviour::_random)
        .Field("_fullPathHash", &AnimationBehaviour::_fullPathHash);
}

void AnimationBehaviour::OnEnable() {
    platform::Animator* animator = _animator.Get();
    // An unset reference falls back to this component's own lookup; with neither, enabling does
    // nothing.
    if (!animator) animator = GetComponent<platform::Animator>();
    if (!animator) return;
    // The time is normalised: 0.25 starts a quarter of the way in.
    animator->Play(_fullPathHash, 0, _random ? platform::Random::Range(0.0f, 1.0f) : _startAt);
    animator->SetSpeed(_speed);
}

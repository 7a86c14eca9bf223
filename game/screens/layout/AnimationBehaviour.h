#pragma once
// Plays one animator state whenever the component is enabled: from a set normalised time, or from a random one so
// that copies of an object do not move in step, at a set speed.

#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class AnimationBehaviour : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<AnimationBehaviour>& type);

protected:
    void OnEnable() override;

private:
    platform::Ref<platform::Animator> _animator;
    float _startAt = 0;
    float _speed = 1;
    bool _random = false;
    int _fullPathHash = 0;
};

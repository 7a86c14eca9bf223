#pragma once
// One key step on the end screen: its objects show while the step is earned, and the newest earned step plays its
// unlock animation (the animator's bool "unlock").

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class SceneObject;
}  // namespace platform

class EndgameKeyUI : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<EndgameKeyUI>& type);

    void SetState(bool unlocked);
    void ActivateAnim(bool flag);

private:
    std::vector<platform::Ref<platform::SceneObject>> _objectsToActivate;
    platform::Ref<platform::Animator> _animator;
};

#pragma once
// The staging banner's behaviour: it plays the banner's "Show" and "Close" animations, and goes with the banner
// once it has closed.

#include "platform/anim/Animator.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class EnvironmentCheckerBehaviour : public platform::Behaviour {
public:
    static constexpr double kShowDelay = 1;   // real seconds
    static constexpr double kCloseDelay = 1;  // seconds of the closing animation

    static void Reflect(platform::TypeBuilder<EnvironmentCheckerBehaviour>& type);

    // Sets "Show" on the animator after kShowDelay of real time.
    void ShowLater(platform::Ref<platform::Animator> shown);
    // Sets "Close", and destroys the banner kCloseDelay later.
    void OnClose();

    platform::Ref<platform::Animator> animator;

private:
    platform::Routine Show(platform::Ref<platform::Animator> shown);
    platform::Routine DestroyLater();
};

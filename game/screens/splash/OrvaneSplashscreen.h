#pragma once
// The ready-made splash screen: it starts the trusted clock when it is created, and its animation moves on to the
// next scene of the build list. On the last scene there is nowhere to go: that is logged and nothing happens.

#include "platform/anim/AnimationEventTarget.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::SplashScreen {

class OrvaneSplashscreen : public platform::Behaviour, public platform::AnimationEventTarget {
public:
    static void Reflect(platform::TypeBuilder<OrvaneSplashscreen>& type);

    OrvaneSplashscreen();

    // Loads the scene after the active one, asynchronously.
    void SkipScene();

protected:
    void OnCreate() override;
};

}  // namespace Orvane::Vorp::SplashScreen

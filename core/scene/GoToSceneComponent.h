#pragma once
// A button that loads a scene: when it starts it takes the button of its object (adding one when there is none) and
// a click then loads TargetSceneName in place of the current scenes.

#include <string>

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::DevTools::SceneNavigation::Engine {

class GoToSceneComponent : public platform::Behaviour {
public:
    std::string TargetSceneName;

    static void Reflect(platform::TypeBuilder<GoToSceneComponent>& type);

protected:
    void OnStart() override;
};

}  // namespace Orvane::Services::DevTools::SceneNavigation::Engine

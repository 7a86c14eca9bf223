#pragma once
// Removes its object on the platforms it is not meant for: when created, it destroys its own object unless the flag
// of the running platform is set (showOnAndroid in this build; the two others belong to other platforms' builds).

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Tools::Engine {

class Disabler : public platform::Behaviour {
public:
    bool showOnIOS = false;
    bool showOnAndroid = false;
    bool showOnWebGL = false;

    static void Reflect(platform::TypeBuilder<Disabler>& type);

protected:
    void OnCreate() override;
};

}  // namespace Orvane::Tools::Engine

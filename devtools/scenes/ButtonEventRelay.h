#pragma once
// Binds a button of a test scene to methods of the scene's components by name: the file lists the calls under
// `onClick` ({"calls": [{"target": "Tester", "method": "PlayMusic"}]}), and each click of the button on the same
// object runs them (EventMethodTarget), handing over the button's object. The toolbox's test components have no
// fields to hold their buttons, so the scene names what each button does.

#include "core/extensions/EngineEvents.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::GameTools {

class ButtonEventRelay : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ButtonEventRelay>& type);

    Zorbel::Tools::Extensions::EngineActorEvent onClick;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    platform::Signal<>::ListenerId _listener{};
    bool _listening = false;
};

}  // namespace Orvane::Services::GameTools

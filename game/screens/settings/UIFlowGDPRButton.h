#pragma once
// The settings' consent button: a click asks the monetization facade for the consent dialog, from "settings".

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class UIFlowGDPRButton : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<UIFlowGDPRButton>& type);

protected:
    void OnCreate() override;
};

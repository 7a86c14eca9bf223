#pragma once
// Opens the channel SDK's debug dialog from the multi-click button on the same object: when it is created it adds
// BtnClick to the click event of the first button there (the multi-click button is a button like any other, and
// the one a developer taps ten times).

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Zq {

class YXDebugDialog : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<YXDebugDialog>& type);

    void OnCreate() override;
    // Writes "Open YX" and asks for the dialog; an error of that call is swallowed.
    void BtnClick();
};

}  // namespace Zq

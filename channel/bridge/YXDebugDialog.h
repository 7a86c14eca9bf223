#pragma once
// Opens the channel SDK's debug dialog. BtnClick is meant for the click event of the multi-click button on the
// same object; that button is part of the game's tools and is wired to BtnClick where it is built.

#include "platform/scene/Behaviour.h"

namespace Zq {

class YXDebugDialog : public platform::Behaviour {
public:
    // Writes "Open YX" and asks for the dialog; an error of that call is swallowed.
    void BtnClick();
};

}  // namespace Zq

#pragma once
// Lets a UI button of the scene reach a random-unlock button elsewhere.

#include "game/screens/popups/UnlockRandomItemButton.h"

namespace Orvane::Vorp::Shop {

class UnlockRandomItemButtonBridge : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<UnlockRandomItemButtonBridge>& type);

    platform::Ref<UnlockRandomItemButton> script;

    void OnClick() {
        if (UnlockRandomItemButton* button = script.Get()) button->Onclick();
    }
};

}  // namespace Orvane::Vorp::Shop

#pragma once
// The game's new-skin popup, as the module has it.

#include "game/screens/popups/PopupNewSkin.h"

class SubPopupNewSkin : public Orvane::Vorp::PopupsManager::PopupNewSkin {
public:
    static void Reflect(platform::TypeBuilder<SubPopupNewSkin>& type);
};

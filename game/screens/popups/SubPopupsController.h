#pragma once
// The game's popups controller: the module's controller as it stands, the one the game scene carries (and so the
// module's instance).

#include "game/screens/popups/PopupsController.h"

class SubPopupsController : public Orvane::Vorp::PopupsManager::PopupsController {
public:
    static void Reflect(platform::TypeBuilder<SubPopupsController>& type);
};

#pragma once
// Lets the scene's buttons hide the new-skin popup by the method name "OnClickHide". Without a target it takes the
// popup on its own object.

#include "core/extensions/EventMethodTarget.h"
#include "game/screens/popups/PopupNewSkin.h"
#include "platform/scene/Behaviour.h"

namespace Orvane::Vorp::PopupsManager {

class PopupNewSkinButtonBridge : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static void Reflect(platform::TypeBuilder<PopupNewSkinButtonBridge>& type);

    PopupNewSkinButtonBridge();

    platform::Ref<PopupNewSkin> _popupNewSkin;

    void OnClickHide();
};

}  // namespace Orvane::Vorp::PopupsManager

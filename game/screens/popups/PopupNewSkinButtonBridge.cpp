/*
 * Binds one named button event to a handler that hides the PopupNewSkin.
 */
#include "game/screens/popups/PopupNewSkinButtonBridge.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::PopupsManager::PopupNewSkinButtonBridge);

namespace Orvane::Vorp::PopupsManager {

void PopupNewSkinButtonBridge::Reflect(platform::TypeBuilder<PopupNewSkinButtonBridge>& type) {
    type.Field("_popupNewSkin", &PopupNewSkinButtonBridge::_popupNewSkin);
}

PopupNewSkinButtonBridge::PopupNewSkinButtonBridge() {
    OnEventMethod("OnClickHide", [this] { OnClickHide(); });
}

void PopupNewSkinButtonBridge::OnClickHide() {
    // The popup is looked up at the first click, not at construction, and again at each click
    // until one is found.
    if (!_popupNewSkin) _popupNewSkin = platform::Ref<PopupNewSkin>(GetComponent<PopupNewSkin>());
    if (PopupNewSkin* popup = _popupNewSkin.Get()) popup->Hide();
}

}  // namespace Orvane::Vorp::PopupsManager

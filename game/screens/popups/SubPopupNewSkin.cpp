/*
 * Registers the new-skin popup as a scene component and reflects its base's fields unchanged.
 */
#include "game/screens/popups/SubPopupNewSkin.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SubPopupNewSkin);

void SubPopupNewSkin::Reflect(platform::TypeBuilder<SubPopupNewSkin>& type) {
    type.Base<Orvane::Vorp::PopupsManager::PopupNewSkin>();
}

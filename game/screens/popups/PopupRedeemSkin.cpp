/*
 * Registers the component and takes over the reflected fields of PopupFreeSkin, adding none of its
 * own.
 */
#include "game/screens/popups/PopupRedeemSkin.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::PopupsManager::PopupRedeemSkin);

namespace Orvane::Vorp::PopupsManager {

void PopupRedeemSkin::Reflect(platform::TypeBuilder<PopupRedeemSkin>& type) {
    type.Base<PopupFreeSkin>();
}

}  // namespace Orvane::Vorp::PopupsManager

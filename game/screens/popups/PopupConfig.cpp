/*
 * Exposes the id and the blueprint to reflection; the popup reference is left out, being filled at
 * start-up.
 */
#include "game/screens/popups/PopupConfig.h"

#include "game/screens/popups/Popup.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Vorp::PopupsManager {

SKYDASH_REGISTER_STRUCT(PopupConfig);

void PopupConfig::Reflect(platform::TypeBuilder<PopupConfig>& type) {
    type.Field("id", &PopupConfig::id).Field("blueprint", &PopupConfig::blueprint);
}

}  // namespace Orvane::Vorp::PopupsManager

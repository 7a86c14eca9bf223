/*
 * Registers the bridge and reflects its one field, the reference through which its OnClick finds
 * the button to press.
 */
#include "game/screens/popups/UnlockRandomItemButtonBridge.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::UnlockRandomItemButtonBridge);

namespace Orvane::Vorp::Shop {

void UnlockRandomItemButtonBridge::Reflect(platform::TypeBuilder<UnlockRandomItemButtonBridge>& type) {
    type.Field("script", &UnlockRandomItemButtonBridge::script);
}

}  // namespace Orvane::Vorp::Shop

/*
 * Registers the component for reflection and names its base type, adding no field of its own.
 */
#include "game/screens/popups/SubUnlockRandomRewardedItemButton.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SubUnlockRandomRewardedItemButton);

void SubUnlockRandomRewardedItemButton::Reflect(platform::TypeBuilder<SubUnlockRandomRewardedItemButton>& type) {
    type.Base<Orvane::Vorp::Shop::UnlockRandomRewardedItemButton>();
}

/*
 * Registers the coin random-unlock button as a scene component and reflects just the fields of its
 * base.
 */
#include "game/screens/popups/SubUnlockRandomCoinsItemButton.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SubUnlockRandomCoinsItemButton);

void SubUnlockRandomCoinsItemButton::Reflect(platform::TypeBuilder<SubUnlockRandomCoinsItemButton>& type) {
    type.Base<Orvane::Vorp::Shop::UnlockRandomCoinItemButton>();
}

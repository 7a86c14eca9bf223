/*
 * Registers the game's popups controller as a scene component and reflects its base's fields
 * unchanged.
 */
#include "game/screens/popups/SubPopupsController.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SubPopupsController);

void SubPopupsController::Reflect(platform::TypeBuilder<SubPopupsController>& type) {
    type.Base<Orvane::Vorp::PopupsManager::PopupsController>();
}

/*
 * Passes null pattern data to the shared spawn-and-log step, so this controller gives the
 * generator no hint about the piece.
 */
#include "devtools/samples/DebugLevelController.h"

#include "platform/reflect/Reflect.h"

void DebugLevelController::Reflect(platform::TypeBuilder<DebugLevelController>& type) {
    type.Base<LevelControllerBase>();
}

void DebugLevelController::GenerateLevel() {
    SpawnAndReport(nullptr);
}

SKYDASH_REGISTER_COMPONENT(DebugLevelController);

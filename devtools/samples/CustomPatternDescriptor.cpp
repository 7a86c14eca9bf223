/*
 * Ties a piece's scene object to its spawn cycle: the object is activated after a spawn, and
 * destroyed rather than hidden on despawn.
 */
#include "devtools/samples/CustomPatternDescriptor.h"

#include "platform/reflect/Reflect.h"

void CustomPatternDescriptor::Reflect(platform::TypeBuilder<CustomPatternDescriptor>& type) {
    type.Base<Orvane::Services::GameTools::LevelGenerator::PatternDescriptor>();
}

void CustomPatternDescriptor::AfterSpawn() {
    Object().SetActive(true);
}

void CustomPatternDescriptor::BeforeDespawn() {
    Object().Destroy();
}

SKYDASH_REGISTER_COMPONENT(CustomPatternDescriptor);

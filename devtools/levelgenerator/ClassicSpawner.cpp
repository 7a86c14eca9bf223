/*
 * Chains level pieces: each spawn takes its position and rotation from the end point left by an
 * earlier piece, then leaves its own for the next. The mutex covers the piece list, not
 * previousEnd.
 */
#include "devtools/levelgenerator/ClassicSpawner.h"

#include <stdexcept>

#include "devtools/levelgenerator/LevelGeneratorBehaviour.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools::LevelGenerator {
namespace {

bool Exists(const platform::SceneObject* object) {
    return object && !object->IsDestroyPending();
}

}  // namespace

void ClassicSpawner::Reflect(platform::TypeBuilder<ClassicSpawner>& type) {
    type.Base<PatternSpawner>();
}

PatternDescriptor* ClassicSpawner::SpawnPattern(const platform::TemplateRef& pattern) {
    platform::SceneObject* end = previousEnd.Get();
    // With no usable end the piece goes to the origin, unrotated; glm's quaternion constructor
    // takes w first, so (1, 0, 0, 0) is the identity.
    const bool fromEnd = Exists(end);
    const glm::vec3 position = fromEnd ? end->GetTransform().Position() : glm::vec3(0);
    const glm::quat rotation = fromEnd ? end->GetTransform().Rotation() : glm::quat(1, 0, 0, 0);

    platform::SceneObject* parent = levelGeneratorInstance ? &levelGeneratorInstance->Object() : nullptr;
    platform::SceneObject& piece = pattern.Instantiate(parent);
    auto* descriptor = piece.GetComponent<PatternDescriptor>();
    if (!descriptor) {
        // Removed before the throw, so a bad template leaves no stray object, and the list and
        // previousEnd are unchanged.
        piece.DestroyImmediate();
        throw std::logic_error("the template '" + pattern.name + "' has no PatternDescriptor on its root");
    }
    piece.GetTransform().SetPosition(position);
    piece.GetTransform().SetRotation(rotation);
    {
        std::lock_guard lock(_listMutex);
        currentPatternList.emplace_back(descriptor);
    }
    // A piece without an end point keeps the earlier one, so the next piece starts at the same
    // place.
    if (descriptor->EndPoint()) previousEnd = descriptor->EndPoint();
    // Runs with the lock released and the piece already placed and listed.
    descriptor->AfterSpawn();
    return descriptor;
}

void ClassicSpawner::DespawnAll() {
    std::lock_guard lock(_listMutex);
    for (const auto& piece : currentPatternList) {
        if (piece && !piece->Object().IsDestroyPending()) piece->BeforeDespawn();
    }
    currentPatternList.clear();
}

}  // namespace Orvane::Services::GameTools::LevelGenerator

SKYDASH_REGISTER_ASSET(Orvane::Services::GameTools::LevelGenerator::ClassicSpawner);

#pragma once
// A spawner that chains pieces: each new piece is instantiated under the generator's object where the previous one
// ends (its end point), or at the origin when there is no previous end or its object is gone.

#include "devtools/levelgenerator/PatternParts.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Services::GameTools::LevelGenerator {

class ClassicSpawner : public PatternSpawner {
public:
    static void Reflect(platform::TypeBuilder<ClassicSpawner>& type);

    // Throws std::logic_error, leaving nothing behind, for a template whose root has no PatternDescriptor.
    PatternDescriptor* SpawnPattern(const platform::TemplateRef& pattern) override;
    // BeforeDespawn of every listed piece still there, then the list is emptied; the previous end stays.
    void DespawnAll() override;

    void SetPreviousEndTransform(platform::SceneObject* end) { previousEnd = end; }

    platform::Ref<platform::SceneObject> previousEnd;
};

}  // namespace Orvane::Services::GameTools::LevelGenerator

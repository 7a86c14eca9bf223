#pragma once
// A piece of a generated level, on the root of each piece template: where the next piece starts (`endPoint`), and
// what the piece does once spawned and before it goes.

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Services::GameTools::LevelGenerator {

class PatternDescriptor : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<PatternDescriptor>& type) {
        type.Field("endPoint", &PatternDescriptor::endPoint);
    }

    platform::SceneObject* EndPoint() const { return endPoint.Get(); }

    virtual void AfterSpawn() = 0;
    virtual void BeforeDespawn() = 0;

    platform::Ref<platform::SceneObject> endPoint;
};

}  // namespace Orvane::Services::GameTools::LevelGenerator

#pragma once
// Whether a scene object (or the object of a component) carries a component of a type, base classes and interfaces
// included.

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Tools::Extensions {

class ActorUtils {
public:
    template <class T>
    static bool HasComponent(const platform::SceneObject* object) {
        return object && object->GetComponent<T>() != nullptr;
    }
    template <class T>
    static bool HasComponent(const platform::Component* component) {
        return component && HasComponent<T>(&component->Object());
    }
};

}  // namespace Orvane::Tools::Extensions

/*
 * Ties a component to the scene object that is constructing it, through a thread-local slot, and
 * hands its destruction to the lifecycle.
 */
#include "platform/scene/Component.h"

#include <stdexcept>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Component::Component() : _object(s_attaching), _manager(nullptr) {
    // Cleared before the check and before any derived constructor runs, so a component constructed
    // directly inside another's constructor finds the slot empty and throws.
    s_attaching = nullptr;
    if (!_object) throw std::logic_error("components are created with SceneObject::AddComponent");
    _manager = &_object->Manager();
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::Destroy() {
    _manager->GetLifecycle().RequestDestroy(*this);
}

void Component::DestroyImmediate() {
    _manager->GetLifecycle().DestroyNow(*this);
}

bool Component::IsBeingDestroyed() const {
    return _destroying || _object->_destroying;
}

bool Component::IsDestroyPending() const {
    return _destroyPending || _destroying || _object->IsDestroyPending();
}

}  // namespace platform

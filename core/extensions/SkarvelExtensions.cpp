/*
 * Collects direct children into a new vector of non-owning pointers; it is a snapshot, so later
 * hierarchy changes do not show in it.
 */
#include "core/extensions/SkarvelExtensions.h"

#include "platform/scene/SceneObject.h"

std::vector<platform::Transform*> SkarvelExtensions::GetChildren(const platform::Transform& transform) {
    const platform::SceneObject& object = transform.Object();
    std::vector<platform::Transform*> children;
    children.reserve(object.ChildCount());
    for (size_t i = 0; i < object.ChildCount(); ++i) children.push_back(&object.Child(i).GetTransform());
    return children;
}

/*
 * Stateless helpers that read scene objects or switch one on or off; the pointers they return are
 * borrowed, not owned.
 */
#include "core/extensions/ActorExtensions.h"

#include "platform/ui/RectTransform.h"

namespace Orvane::Tools::Extensions {

std::vector<platform::SceneObject*> ActorExtensions::GetChildren(const platform::SceneObject& object) {
    // A separate list, so later changes to the object's children do not alter it.
    std::vector<platform::SceneObject*> children;
    children.reserve(object.ChildCount());
    for (size_t i = 0; i < object.ChildCount(); ++i) children.push_back(&object.Child(i));
    return children;
}

void ActorExtensions::SetActiveIfNeeded(const platform::Ref<platform::SceneObject>& object, bool active) {
    platform::SceneObject* target = object.Get();
    // The null test comes first, as a missing object has no flag to read.
    if (target && target->IsActiveSelf() != active) target->SetActive(active);
}

platform::RectTransform* ActorExtensions::GetRectTransform(const platform::SceneObject& object) {
    return object.GetComponent<platform::RectTransform>();
}

}  // namespace Orvane::Tools::Extensions

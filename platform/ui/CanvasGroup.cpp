/*
 * Combines the canvas groups that apply to an object into one answer. Each query hands
 * ForEachApplying a small function that folds one setting over the groups, starting from the value
 * that changes nothing (true or 1), so an object without groups is allowed everything at full
 * alpha.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/reflect/Reflect.h"

namespace platform {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

template <class Visit>
void CanvasGroup::ForEachApplying(const SceneObject& object, Visit visit) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            visit(*group);
            stop = stop || group->_ignoreParentGroups;
        }
        // Tested only after all groups of this object were visited, so a group that ignores its
        // parents cuts off the objects above but not the other groups beside it.
        if (stop) return;
    }
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allows = true;
    ForEachApplying(object, [&](const CanvasGroup& group) { allows = allows && group._interactable; });
    return allows;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allows = true;
    ForEachApplying(object, [&](const CanvasGroup& group) { allows = allows && group._blocksRaycasts; });
    return allows;
}

float CanvasGroup::CombinedAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    // An alpha of 0.5 here and 0.5 on a parent give 0.25.
    ForEachApplying(object, [&](const CanvasGroup& group) { alpha *= group._alpha; });
    return alpha;
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::CanvasGroup);

/*
 * Walks the subtree recursively, checking one level of children before going deeper.
 */
#include "channel/bridge/extend/Sys.h"

#include "platform/scene/SceneObject.h"

namespace Zq::Extend {

platform::SceneObject* Sys::FindChild(platform::SceneObject& parent, std::string_view name) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        platform::SceneObject& child = parent.Child(i);
        if (!child.IsDestroyPending() && child.Name() == name) return &child;
    }
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        platform::SceneObject& child = parent.Child(i);
        // Leaves out everything beneath an object that is waiting for destruction, so a match
        // under it is not returned either.
        if (child.IsDestroyPending()) continue;
        if (platform::SceneObject* found = FindChild(child, name)) return found;
    }
    return nullptr;
}

}  // namespace Zq::Extend

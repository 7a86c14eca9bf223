#pragma once
// Null-safe helpers over scene objects ("actors"): whether one is gone, its children, an active switch that only
// acts on a change, and its UI rectangle. Objects are taken as Refs, so a destroyed one reads as none.

#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class RectTransform;
}

namespace Orvane::Tools::Extensions {

class ActorExtensions {
public:
    // None, or already destroyed.
    static bool IsDestroyed(const platform::Ref<platform::SceneObject>& object) { return !object; }
    // The direct children, in order.
    static std::vector<platform::SceneObject*> GetChildren(const platform::SceneObject& object);
    // Changes the active state only when the object exists and its own flag differs, so that an object already in
    // that state gets no enable or disable calls.
    static void SetActiveIfNeeded(const platform::Ref<platform::SceneObject>& object, bool active);
    // Whether the object belongs to a scene. This scene model has no hidden or editor-only objects, so that is every
    // object that still exists.
    static bool isSceneObject(const platform::Ref<platform::SceneObject>& object) { return static_cast<bool>(object); }
    // Its RectTransform, or null; never adds one.
    static platform::RectTransform* GetRectTransform(const platform::SceneObject& object);
};

}  // namespace Orvane::Tools::Extensions

#pragma once
// Delayed and conditional calls on a scene component, run as routines of that component so that they end with it
// (disabled or destroyed), plus a few null-safe shortcuts.

#include <functional>

#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
}

namespace Zorbel::Tools::Extensions {

class SceneBehaviourExtensions {
public:
    // None, or destroyed (with its object).
    static bool IsDestroyed(const platform::Ref<platform::Component>& component) { return !component; }
    // With a delay above 0: a routine on the behaviour waits that many seconds of game time (or real time) and then
    // runs the action. Otherwise the action runs at once, inside this call. Refused, as any routine start is, while
    // the behaviour is not active and enabled.
    static platform::RoutineHandle ExecuteWithDelay(platform::Behaviour& behaviour, float delay,
                                                    std::function<void()> action, bool usesRealTime = false);
    // A routine on the behaviour tests `f` at once and then once per frame; when it holds, `a` runs, unless the
    // behaviour's object has been destroyed meanwhile (or is being destroyed), which ends the wait without it.
    static platform::RoutineHandle Wait(platform::Behaviour& behaviour, std::function<bool()> f,
                                        std::function<void()> a);
    // Destroys that object (at the end of the frame); the behaviour is only the call's anchor.
    static void ForceDestroy(platform::Behaviour& behaviour, platform::SceneObject* object);
    // Its object's RectTransform, or null; never adds one.
    static platform::RectTransform* GetRectTransform(const platform::Component& component);
};

}  // namespace Zorbel::Tools::Extensions

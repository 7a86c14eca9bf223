/*
 * Turns delayed and conditional callbacks into coroutines that the given behaviour starts and
 * hosts. The two public starters move the callbacks into a coroutine and return its handle, while
 * the remaining helpers act immediately.
 */
#include "core/extensions/SceneBehaviourExtensions.h"

#include <utility>

#include "platform/routine/Routine.h"
#include "platform/ui/RectTransform.h"

namespace Zorbel::Tools::Extensions {

namespace {

platform::Routine Delayed(float delay, bool usesRealTime, std::function<void()> action) {
    // A zero, negative or NaN delay skips both waits, so the action runs without a suspension.
    if (delay > 0) {
        if (usesRealTime) {
            co_await platform::WaitRealSeconds(delay);
        } else {
            co_await platform::WaitSeconds(delay);
        }
    }
    action();
}

// Parameters are taken by value so that the coroutine frame owns them; references could dangle
// after Wait returns.
platform::Routine WaitThen(platform::Ref<platform::Behaviour> behaviour, std::function<bool()> f,
                           std::function<void()> a) {
    co_await platform::WaitUntil(std::move(f));
    // The null test must come first, since the others dereference the Ref. Destruction completes
    // only at the end of the frame, so a live Ref may still point to something already marked for
    // it.
    if (!behaviour || behaviour->Object().IsDestroyPending() || behaviour->IsDestroyPending()) co_return;
    a();
}

}  // namespace

platform::RoutineHandle SceneBehaviourExtensions::ExecuteWithDelay(platform::Behaviour& behaviour, float delay,
                                                                   std::function<void()> action, bool usesRealTime) {
    return behaviour.StartRoutine(Delayed(delay, usesRealTime, std::move(action)));
}

platform::RoutineHandle SceneBehaviourExtensions::Wait(platform::Behaviour& behaviour, std::function<bool()> f,
                                                       std::function<void()> a) {
    return behaviour.StartRoutine(WaitThen(platform::Ref<platform::Behaviour>(behaviour), std::move(f), std::move(a)));
}

void SceneBehaviourExtensions::ForceDestroy(platform::Behaviour& /*behaviour*/, platform::SceneObject* object) {
    if (object) object->Destroy();
}

platform::RectTransform* SceneBehaviourExtensions::GetRectTransform(const platform::Component& component) {
    return component.Object().GetComponent<platform::RectTransform>();
}

}  // namespace Zorbel::Tools::Extensions

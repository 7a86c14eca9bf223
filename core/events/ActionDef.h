#pragma once
// One subscription to a reactive value: the callable run with (new value, old value) when the filter lets the change
// through, and the scene object it may be bound to, which ends it once destroyed.

#include <functional>
#include <utility>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Services::DevTools::EventListener {

template <class T>
class ActionDef {
public:
    using Callback = std::function<void(const T& value, const T& oldValue)>;
    using Predicate = std::function<bool(const T& value, const T& oldValue)>;
    using OneValueCallback = std::function<void(const T& value)>;
    using OneValuePredicate = std::function<bool(const T& value)>;

    explicit ActionDef(Callback action, Predicate filter = {}) : Filter(std::move(filter)) {
        if (!Filter) {
            Action = std::move(action);
        } else {
            Action = [action = std::move(action), filter = Filter](const T& value, const T& oldValue) {
                if (filter(value, oldValue)) action(value, oldValue);
            };
        }
    }
    // Both are wrapped to pass the new value only; without a filter every change runs the action.
    explicit ActionDef(OneValueCallback action, OneValuePredicate filter = {})
        : ActionDef(Callback([action = std::move(action)](const T& value, const T&) { action(value); }),
                    filter ? Predicate([filter = std::move(filter)](const T& value, const T&) { return filter(value); })
                           : Predicate()) {}

    // Binds the subscription to `target`: it ends once the target is destroyed (at once for no target).
    ActionDef& TakeUntilDestroy(platform::SceneObject* target) {
        TargetSet = true;
        Target = platform::Ref<platform::SceneObject>(target);
        return *this;
    }

    bool Subscribable() const { return !(TargetSet && !Target); }

    Callback Action;
    platform::Ref<platform::SceneObject> Target;
    Predicate Filter;
    bool TargetSet = false;
};

}  // namespace Orvane::Services::DevTools::EventListener

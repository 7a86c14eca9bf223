#pragma once
// A keyed reactive value of a listener pool: setting it notifies every subscription with the new and the old value,
// newest subscription first, equal values included. Subscriptions bound to a destroyed object are dropped at the
// next notification. A subscriber that throws is logged and the others are still notified. Main thread only.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/events/ActionDef.h"
#include "core/events/SubscriberCall.h"

namespace Orvane::Services::DevTools::EventListener {

// What a pool holds of a key's reactive value before it knows its type.
class IReactiveProperty {
public:
    virtual ~IReactiveProperty() = default;
};

template <class T>
class ReactiveProperty : public IReactiveProperty {
public:
    using Definition = ActionDef<T>;

    Definition& Subscribe(typename Definition::OneValueCallback action,
                          typename Definition::OneValuePredicate filter = {}) {
        return Append(std::make_shared<Definition>(std::move(action), std::move(filter)));
    }
    Definition& Subscribe(typename Definition::Callback action, typename Definition::Predicate filter = {}) {
        return Append(std::make_shared<Definition>(std::move(action), std::move(filter)));
    }

    void SetValueAndForceNotify(T value) {
        _oldValue = std::move(_value);
        _value = std::move(value);
        NotifyAll();
    }

    void NotifyAll() {
        if (_actions.empty()) return;
        // A snapshot: subscriptions made while this runs are first notified next time, and a nested notification
        // cannot shift the walk.
        const std::vector<std::shared_ptr<Definition>> actions = _actions;
        for (size_t i = actions.size(); i-- > 0;) {
            const std::shared_ptr<Definition>& definition = actions[i];
            if (!definition->Subscribable()) {
                std::erase(_actions, definition);
                continue;
            }
            CallSubscriber([&] { definition->Action(_value, _oldValue); },
                           [] { return "Reactive value: a subscriber"; });
        }
    }

    // The first subscription whose callable is this one, or null. Only plain functions compare equal.
    Definition* Contains(const typename Definition::Callback& action) {
        using Function = void (*)(const T&, const T&);
        const Function* wanted = action.template target<Function>();
        if (!wanted) return nullptr;
        for (const auto& definition : _actions) {
            const Function* held = definition->Action.template target<Function>();
            if (held && *held == *wanted) return definition.get();
        }
        return nullptr;
    }

private:
    Definition& Append(std::shared_ptr<Definition> definition) {
        _actions.push_back(std::move(definition));
        return *_actions.back();
    }

    std::vector<std::shared_ptr<Definition>> _actions;
    T _value{};
    T _oldValue{};
};

}  // namespace Orvane::Services::DevTools::EventListener

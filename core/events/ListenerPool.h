#pragma once
// A named set of keyed reactive values. A key's value type is fixed by its first use; asking for it as another type
// throws. A subscription given a target object ends with that object; one without a target lives as long as the pool.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/events/ReactiveProperty.h"

namespace Orvane::Services::DevTools::EventListener {

class ListenerPool {
public:
    template <class T>
    ReactiveProperty<T>& GetNotification(const std::string& key) {
        auto found = _listeners.find(key);
        if (found == _listeners.end()) {
            found = _listeners.emplace(key, std::make_unique<ReactiveProperty<T>>()).first;
        }
        auto* property = dynamic_cast<ReactiveProperty<T>*>(found->second.get());
        if (!property) throw std::runtime_error("The Reactive property you ask is not of the same type.");
        return *property;
    }

    template <class T>
    void SubscribeUntilDestroy(const std::string& key, platform::SceneObject* target,
                               typename ActionDef<T>::OneValueCallback action,
                               typename ActionDef<T>::OneValuePredicate filter = {}) {
        Bind(GetNotification<T>(key).Subscribe(std::move(action), std::move(filter)), target);
    }
    template <class T>
    void SubscribeUntilDestroy(const std::string& key, platform::SceneObject* target,
                               typename ActionDef<T>::Callback action, typename ActionDef<T>::Predicate filter = {}) {
        Bind(GetNotification<T>(key).Subscribe(std::move(action), std::move(filter)), target);
    }

    template <class T>
    void Trigger(const std::string& key, T value) {
        SetValueAndForceNotify<T>(key, std::move(value));
    }
    template <class T>
    void SetValueAndForceNotify(const std::string& key, T value) {
        GetNotification<T>(key).SetValueAndForceNotify(std::move(value));
    }
    // Sends the current and the old value again.
    template <class T>
    void ForceNotify(const std::string& key) {
        GetNotification<T>(key).NotifyAll();
    }

private:
    // Only a given target binds: bound to no object, a subscription would end before its first notification.
    template <class T>
    static void Bind(ActionDef<T>& definition, platform::SceneObject* target) {
        if (target) definition.TakeUntilDestroy(target);
    }

    std::map<std::string, std::unique_ptr<IReactiveProperty>> _listeners;
};

}  // namespace Orvane::Services::DevTools::EventListener

#pragma once
// The named listener pools of the process, and shortcuts to the "default" pool. Main thread only; a pool reference
// stays valid until DestroyPool removes that pool.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/events/ListenerPool.h"

namespace Orvane::Services::DevTools::EventListener {

class EventListenerCenter {
public:
    static ListenerPool& Default() { return GetPool("default"); }
    // Made on first request.
    static ListenerPool& GetPool(const std::string& key);
    static void DestroyPool(const std::string& key);

    template <class T>
    static void Subscribe(const std::string& key, platform::SceneObject* target,
                          typename ActionDef<T>::OneValueCallback action,
                          typename ActionDef<T>::OneValuePredicate filter = {}) {
        Default().SubscribeUntilDestroy<T>(key, target, std::move(action), std::move(filter));
    }
    template <class T>
    static void Subscribe(const std::string& key, platform::SceneObject* target, typename ActionDef<T>::Callback action,
                          typename ActionDef<T>::Predicate filter = {}) {
        Default().SubscribeUntilDestroy<T>(key, target, std::move(action), std::move(filter));
    }

    template <class T>
    static void TriggerEvent(const std::string& key, T value) {
        Default().Trigger<T>(key, std::move(value));
    }

private:
    inline static std::map<std::string, std::unique_ptr<ListenerPool>> Pools;
};

}  // namespace Orvane::Services::DevTools::EventListener

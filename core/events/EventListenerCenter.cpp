/*
 * Looks pools up by name in one shared map, so asking for a destroyed name simply makes a new,
 * empty pool.
 */
#include "core/events/EventListenerCenter.h"

namespace Orvane::Services::DevTools::EventListener {

ListenerPool& EventListenerCenter::GetPool(const std::string& key) {
    auto found = Pools.find(key);
    if (found == Pools.end()) found = Pools.emplace(key, std::make_unique<ListenerPool>()).first;
    return *found->second;
}

void EventListenerCenter::DestroyPool(const std::string& key) {
    Pools.erase(key);
}

}  // namespace Orvane::Services::DevTools::EventListener

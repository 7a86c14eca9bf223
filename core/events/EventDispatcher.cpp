/*
 * Keeps handlers in one list per event name and calls them in the order they were added. Ids come
 * from a single rising counter and Add only appends, so each list stays sorted by id, which
 * Trigger's search depends on. Handlers of disposed listeners are dropped when Trigger reaches
 * them.
 */
#include "core/events/EventDispatcher.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/events/SubscriberCall.h"
#include "core/log/ZorbelLog.h"

namespace Orvane::Services::DevTools::Event {

using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

int EventDispatcher::GetId() {
    // Tested before the increment, because signed overflow is undefined and a wrapped id would
    // break the sorted order.
    if (_id == std::numeric_limits<int>::max()) throw std::overflow_error("no handler id is left");
    return ++_id;
}

int EventDispatcher::Add(IListenerRef& listener, const std::string& eventName,
                         std::function<void(const std::any&)> handlerAction) {
    const int id = GetId();
    _listener[eventName].push_back(std::make_shared<Handler>(id, listener, std::move(handlerAction)));
    return id;
}

int EventDispatcher::Unlisten(const std::string& eventName, int idHandler) {
    auto found = _listener.find(eventName);
    if (found == _listener.end()) return -1;
    HandlerList& handlers = found->second;
    auto handler = std::find_if(handlers.begin(), handlers.end(),
                                [idHandler](const std::shared_ptr<Handler>& h) { return h->Id == idHandler; });
    // The result tells the cases apart: -1 for an event with no list, -2 for an id not in it, 1
    // for a removal.
    if (handler == handlers.end()) return -2;
    handlers.erase(handler);
    if (handlers.empty()) _listener.erase(found);
    return 1;
}

void EventDispatcher::Trigger(const std::string& eventName, const std::any& eventValue) {
    if (_listener.find(eventName) == _listener.end()) {
        ZorbelLog::Log(LogSource::Zorbel, "Event " + eventName + " triggered but there is no body to listen... \n" +
                                              eventName + " is very sad");
        return;
    }
    // Walking by id rather than by position: the list may change under any handler's call.
    int lastId = 0;
    // With ids 3, 5 and 8, if handler 5 unlistens itself, the search for the first id above 5
    // still finds 8. A handler added to this event during the walk has a higher id and runs in the
    // same Trigger.
    for (;;) {
        auto found = _listener.find(eventName);
        if (found == _listener.end()) return;  // its last handler was unlistened
        HandlerList& handlers = found->second;
        auto next = std::upper_bound(handlers.begin(), handlers.end(), lastId,
                                     [](int id, const std::shared_ptr<Handler>& h) { return id < h->Id; });
        if (next == handlers.end()) return;
        // This copy of the shared pointer keeps the handler alive while it runs, even if it
        // removes itself from the list.
        std::shared_ptr<Handler> handler = *next;
        lastId = handler->Id;
        if (handler->IsListenerDisposed()) {
            handlers.erase(next);
            continue;
        }
        CallSubscriber([&] { handler->HandlerAction(eventValue); },
                       [&] { return "Event " + eventName + ": handler " + std::to_string(lastId); });
    }
}

}  // namespace Orvane::Services::DevTools::Event

#pragma once
// Process-wide events named by text. A subscriber registers a typed handler under a listener handle and gets a
// handler id back; a publisher triggers the event with one untyped value, which every handler receives converted to
// its own type (see EventValue.h), each its own copy. Main thread only.
//
//   int id = EventDispatcher::Listen<int>(handle, "Vorp-ShopUIUpdatedNotification", [](int value) { ... });
//   EventDispatcher::Trigger("Vorp-ShopUIUpdatedNotification", 3);
//
// A dispatch goes through the handlers by id, so handlers added while it runs are reached in it, and removing one
// (Unlisten, a disposed handle) never makes it skip another. A handler that throws, or whose value cannot be
// converted, is logged at error level and the other handlers still get the event.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/events/EventValue.h"
#include "core/events/Handler.h"
#include "core/events/IListenerRef.h"

namespace Orvane::Services::DevTools::Event {

class EventDispatcher {
public:
    // Returns the new handler's id, unique over all events of the process.
    template <class T>
    static int Listen(IListenerRef& listener, const std::string& eventName, std::function<void(T)> action,
                      std::function<bool(const T&)> filter = {}) {
        auto handlerAction = [action = std::move(action), filter = std::move(filter)](const std::any& value) {
            T converted = ConvertEventValue<T>(value);
            if (filter && !filter(converted)) return;
            action(std::move(converted));
        };
        return Add(listener, eventName, std::move(handlerAction));
    }

    // -1: the event has no handlers; -2: none of them has the id; 1: removed.
    static int Unlisten(const std::string& eventName, int idHandler);
    static void Trigger(const std::string& eventName, const std::any& eventValue = {});

    // The next handler id.
    static int GetId();
    // The value as a T (each caller gets its own copy); throws std::bad_any_cast when it holds something else.
    template <class T>
    static T GetValue(const std::any& baseValue) {
        return std::any_cast<T>(baseValue);
    }

private:
    static int Add(IListenerRef& listener, const std::string& eventName,
                   std::function<void(const std::any&)> handlerAction);

    // Held by shared_ptr so that a handler unlistened during its own call lives until the call returns.
    using HandlerList = std::vector<std::shared_ptr<Handler>>;

    inline static int _id = 0;
    // In each list, handlers are in registration order, which is also id order.
    inline static std::unordered_map<std::string, HandlerList> _listener;
};

}  // namespace Orvane::Services::DevTools::Event

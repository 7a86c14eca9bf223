#pragma once
// One registration with the event dispatcher: its id, the handle it was registered under, and the callable that
// converts the event's value to the subscriber's type, applies the filter and calls the subscriber.

#include <any>
#include <functional>
#include <memory>

#include "core/events/IListenerRef.h"

namespace Orvane::Services::DevTools::Event {

class IHandler {
public:
    virtual ~IHandler() = default;
    virtual int GetId() const = 0;
};

class HandlerId : public IHandler {
public:
    HandlerId(int id, IListenerRef& listener) : Id(id), _listener(&listener), _listenerLife(listener.LifeToken()) {}

    int GetId() const override { return Id; }
    // The handle, or null once it has been destroyed.
    IListenerRef* Listener() const { return _listenerLife.expired() ? nullptr : _listener; }
    // Disposed, or destroyed.
    bool IsListenerDisposed() const {
        IListenerRef* listener = Listener();
        return !listener || listener->IsDisposed();
    }

    const int Id;

private:
    IListenerRef* _listener;
    std::weak_ptr<const void> _listenerLife;
};

class Handler : public HandlerId {
public:
    Handler(int id, IListenerRef& listener, std::function<void(const std::any&)> handlerAction)
        : HandlerId(id, listener), HandlerAction(std::move(handlerAction)) {}

    const std::function<void(const std::any&)> HandlerAction;
};

}  // namespace Orvane::Services::DevTools::Event

#pragma once
// A listener handle that is a scene component: its handlers fall silent when its object is destroyed (or when it is
// disposed). Wallet and shop components derive from it and register their handlers with themselves as the handle.
// Its disposal runs the inner handle's hook only; OnDisposeMethod runs when OnDispose is called.

#include <functional>

#include "core/events/IListenerRef.h"
#include "core/events/ListenerRef.h"
#include "platform/scene/Behaviour.h"

namespace Orvane::Services::DevTools::Event {

class ComponentListenerRef : public platform::Behaviour, public IListenerRef {
public:
    ComponentListenerRef() = default;

    std::function<void()> OnDisposeMethod;

    bool IsDisposed() const override { return _listenerRef.IsDisposed(); }
    void Dispose(bool disposing) override { _listenerRef.Dispose(disposing); }
    void OnDispose() override;
    void Dispose() { _listenerRef.Dispose(); }

protected:
    // Subclasses that override it call this one.
    void OnDestroy() override;

private:
    ListenerRef _listenerRef;
};

}  // namespace Orvane::Services::DevTools::Event

#pragma once
// The plain listener handle, disposed by its owner or, at the latest, by its destructor. Dispose(false) makes a
// disposed handle live again (its handlers still in their lists wake up with it).

#include "core/events/IListenerRef.h"

namespace Orvane::Services::DevTools::Event {

class ListenerRef : public IListenerRef {
public:
    ListenerRef() = default;
    virtual ~ListenerRef();

    bool IsDisposed() const override { return disposed; }
    // true: runs OnDispose and marks the handle disposed, once; false: marks it live again.
    void Dispose(bool disposing) override;
    void Dispose() { Dispose(true); }
    // A hook for subclasses; empty here.
    void OnDispose() override {}

protected:
    bool disposed = false;
};

}  // namespace Orvane::Services::DevTools::Event

/*
 * Switches a listener handle between live and disposed.
 */
#include "core/events/ListenerRef.h"

namespace Orvane::Services::DevTools::Event {

ListenerRef::~ListenerRef() {
    Dispose(true);
}

void ListenerRef::Dispose(bool disposing) {
    if (!disposing) {
        disposed = false;
        return;
    }
    if (disposed) return;
    // The hook runs before the flag changes, so it still sees a live handle.
    OnDispose();
    disposed = true;
}

}  // namespace Orvane::Services::DevTools::Event

/*
 * Passes the component's destruction on to its inner handle and runs the optional dispose
 * callback.
 */
#include "core/events/ComponentListenerRef.h"

namespace Orvane::Services::DevTools::Event {

void ComponentListenerRef::OnDispose() {
    if (OnDisposeMethod) OnDisposeMethod();
}

void ComponentListenerRef::OnDestroy() {
    _listenerRef.Dispose();
}

}  // namespace Orvane::Services::DevTools::Event

/*
 * Subscribes on start with a handler and a filter, and ends the subscription on destroy. The
 * filter reads the event's own flag, so the sender decides whether its message is logged.
 */
#include "devtools/scenes/services/EventTest.h"

#include "core/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools {

void EventTest::Reflect(platform::TypeBuilder<EventTest>&) {}

void EventTest::OnStart() {
    DevTools::Event::EventDispatcher::Listen<CustomEvent>(
        _listener, kEventName, [](CustomEvent event) { platform::Log::Info(event.Message); },
        [](const CustomEvent& event) { return event.ShouldTrigger; });
}

void EventTest::OnDestroy() {
    _listener.Dispose();
}

}  // namespace Orvane::Services::GameTools

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::EventTest);

/*
 * Delivers an event's file-bound calls to the receivers on the target object, and describes such a
 * call to the reflection system. Each call is tried on all EventMethodTarget components of the
 * object, and the outcomes are joined to decide whether to warn.
 */
#include "core/extensions/EngineEvent.h"

#include <exception>

#include "core/extensions/EventMethodTarget.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Zorbel::Tools::Extensions {

void EventCall::Reflect(platform::TypeBuilder<EventCall>& type) {
    type.Field("target", &EventCall::target).Field("method", &EventCall::method);
}

namespace engine_event_detail {

void Call(const EventCall& call, const std::type_info& argumentType, const void* argument) {
    platform::SceneObject* target = call.target.Get();
    if (!target) return;
    bool handled = false;
    for (EventMethodTarget* receiver : target->GetComponents<EventMethodTarget>()) {
        try {
            // The receiver comes first in the expression so that it still runs when an earlier one
            // has already handled the call.
            handled = receiver->ReceiveEventCall(call.method, argumentType, argument) || handled;
        } catch (const std::exception& e) {
            // A method that threw was found, so the warning about a missing method must not
            // follow.
            handled = true;
            platform::Log::Errorf("{}: {}", target->Name(), e.what());
        } catch (...) {
            handled = true;
            platform::Log::Errorf("{}: method '{}' threw", target->Name(), call.method);
        }
    }
    if (!handled) {
        platform::Log::Warningf("{}: no method '{}' takes this event's argument", target->Name(), call.method);
    }
}

}  // namespace engine_event_detail

}  // namespace Zorbel::Tools::Extensions

SKYDASH_REGISTER_STRUCT(Zorbel::Tools::Extensions::EventCall);

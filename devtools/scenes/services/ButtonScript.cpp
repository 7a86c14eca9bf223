/*
 * Sends two versions of the same event, differing in the flag that the listener's filter reads and
 * in the message. Both use the event name and type declared by EventTest, which ties sender and
 * listener together at compile time.
 */
#include "devtools/scenes/services/ButtonScript.h"

#include "core/events/EventDispatcher.h"
#include "devtools/scenes/services/EventTest.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools {

ButtonScript::ButtonScript() {
    // Registers the methods by name for scene events; Reflect lists the same two names, so a
    // rename has to be made in both places.
    OnEventMethod("TriggerAndShouldShow", [this] { TriggerAndShouldShow(); });
    OnEventMethod("TriggerAndShouldNotShow", [this] { TriggerAndShouldNotShow(); });
}

void ButtonScript::Reflect(platform::TypeBuilder<ButtonScript>& type) {
    type.Method("TriggerAndShouldShow", &ButtonScript::TriggerAndShouldShow)
        .Method("TriggerAndShouldNotShow", &ButtonScript::TriggerAndShouldNotShow);
}

void ButtonScript::TriggerAndShouldShow() {
    DevTools::Event::EventDispatcher::Trigger(EventTest::kEventName,
                                              EventTest::CustomEvent{true, "the message should be shown"});
}

void ButtonScript::TriggerAndShouldNotShow() {
    // The flag is false, so EventTest's filter rejects the event and this message should never
    // reach the log.
    DevTools::Event::EventDispatcher::Trigger(EventTest::kEventName,
                                              EventTest::CustomEvent{false, "the message should not be shown"});
}

}  // namespace Orvane::Services::GameTools

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::ButtonScript);

/*
 * Forwards a button's clicks to the event configured in the scene. The listener is added on
 * creation and removed on destruction, with a flag recording whether there is one to remove.
 */
#include "devtools/scenes/ButtonEventRelay.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"

namespace Orvane::Services::GameTools {

void ButtonEventRelay::Reflect(platform::TypeBuilder<ButtonEventRelay>& type) {
    type.Field("onClick", &ButtonEventRelay::onClick);
}

void ButtonEventRelay::OnCreate() {
    auto* button = GetComponent<platform::Button>();
    if (!button) {
        platform::Log::Warning(Object().Name() + ": ButtonEventRelay needs a Button on its object");
        return;
    }
    // The listener holds a reference instead of a bare this, and checks it before each use, so a
    // click cannot reach a destroyed relay.
    platform::Ref<ButtonEventRelay> self(this);
    _listener = button->onClick.AddListener([self] {
        if (self) self->onClick.Invoke(&self->Object());
    });
    _listening = true;
}

void ButtonEventRelay::OnDestroy() {
    // Still false when creation found no button, so there is no listener to remove.
    if (!_listening) return;
    if (auto* button = GetComponent<platform::Button>()) button->onClick.RemoveListener(_listener);
    _listening = false;
}

}  // namespace Orvane::Services::GameTools

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::ButtonEventRelay);

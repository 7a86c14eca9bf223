/*
 * Turns a pointer click into a run of the onClick listeners; the input checks sit in Press, so
 * overrides that call it share them.
 */
#include "platform/ui/Button.h"

#include "platform/reflect/Reflect.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke(Name());
}

void Button::Reflect(TypeBuilder<Button>& type) {
    type.Base<Selectable>();
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Button);

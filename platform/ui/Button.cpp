#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke(Name());
}

}  // namespace platform

/*
 * Tracks the press between pointer down and pointer up, letting it start only while the widget can
 * take input.
 */
#include "platform/ui/Selectable.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    // A press under way ends here, without waiting for the pointer to come up.
    if (!value) _pressed = false;
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(Object());
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* graphic = _targetGraphic.Get()) return graphic;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable()) _pressed = true;
}

// Unconditional, so a press ends even if the widget stopped being interactable meanwhile.
void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
    _pressed = false;
}

void Selectable::Reflect(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::_interactable).Field("targetGraphic", &Selectable::_targetGraphic);
}

}  // namespace platform

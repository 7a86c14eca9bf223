/*
 * Connects the button's click to OnButtonClick and supplies the default button state, which leaves
 * the button usable even after an error.
 */
#include "core/ui/RewardedButtonLock.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Tools::UI::RewardedButtonLock);

namespace Orvane::Tools::UI {

void RewardedButtonLock::Reflect(platform::TypeBuilder<RewardedButtonLock>& /*type*/) {}

void RewardedButtonLock::OnCreate() {
    _button = GetComponent<platform::Button>();
    if (!_button) return;
    // The button may outlive this component.
    _button->onClick.AddListener([self = platform::Ref<RewardedButtonLock>(this)] {
        // Both tests run at tap time, so a pending flag set after creation still blocks the tap.
        if (self && !self->IsAdPending()) self->OnButtonClick();
    });
}

void RewardedButtonLock::SetButtonState() {
    if (_button) _button->SetInteractable(true);
}

void RewardedButtonLock::SetButtonState(std::string_view /*error*/) {
    SetButtonState();
}

}  // namespace Orvane::Tools::UI

/*
 * Flips the on/off state and settles it with the toggle's group. A toggle is registered with its
 * group only while enabled, and Set lets the group's rules override the requested value before
 * listeners hear of it.
 */
#include "platform/ui/Toggle.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

Toggle::~Toggle() {
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = group;
    // A disabled toggle just keeps the reference; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (_isOn) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = _group.Get()) {
        group->Register(*this);
        if (_isOn) group->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    _isOn = value;
    ToggleGroup* group = _group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The state is already changed here, so switching off the last one on finds none on, turns
        // it back on, and the check below then skips the notification.
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    if (notify && _isOn == value) onValueChanged.Invoke(Name(), _isOn);
}

void Toggle::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>().Field("isOn", &Toggle::_isOn).Field("group", &Toggle::_group);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Toggle);

/*
 * Keeps the list of registered toggles and switches the others off when one goes on. It works
 * through Toggle::Set, which in turn asks this group whether a toggle may go off, so the two call
 * each other.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/reflect/Reflect.h"
#include "platform/ui/Toggle.h"

namespace platform {

// A separate list of the live toggles, so loops over it survive listeners that register or
// unregister toggles.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Ref<Toggle>& toggle : _toggles) {
        if (Toggle* live = toggle.Get()) toggles.push_back(live);
    }
    return toggles;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = _allowSwitchOff;
    // Otherwise Toggle::Set would turn the last one back on; the group's own setting returns
    // afterwards.
    _allowSwitchOff = true;
    for (Toggle* toggle : Toggles()) toggle->Set(false, notify);
    _allowSwitchOff = allowed;
}

// With none on, the first registered toggle goes on if one is required; with several on, the first
// of them stays.
void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> toggles = Toggles();
    if (!_allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        return;
    }
    const std::vector<Toggle*> on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->Set(false, true);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also drops references whose toggle is gone.
    _toggles.erase(std::remove_if(_toggles.begin(), _toggles.end(),
                                  [&toggle](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; }),
                   _toggles.end());
}

// The toggle must already be on, or the last of the others would refuse to go off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : Toggles()) {
        if (other != &toggle) other->Set(false, notify);
    }
}

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::ToggleGroup);

#include "platform/ui/DropdownItem.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/Dropdown.h"

namespace platform {

void DropdownItem::SetOption(Dropdown& owner, int index) {
    _owner = &owner;
    _index = index;
}

void DropdownItem::OnPointerClick(const PointerEventData& /*data*/) {
    Dropdown* owner = _owner.Get();
    // The list's own dropdown decides whether it takes input now.
    if (!owner || !owner->IsActiveAndEnabled() || !owner->IsInteractable()) return;
    owner->SetValue(_index);
    owner->Hide();
}

void DropdownItem::Reflect(TypeBuilder<DropdownItem>& type) {
    type.Field("index", &DropdownItem::_index);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::DropdownItem);

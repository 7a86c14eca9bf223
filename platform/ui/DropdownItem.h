#pragma once
// One option of an open dropdown's list: clicked, it chooses its option and closes the list. Made by the dropdown.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

template <class T>
class TypeBuilder;
class Dropdown;

class DropdownItem : public Behaviour, public PointerClickHandler {
public:
    static void Reflect(TypeBuilder<DropdownItem>& type);

    void SetOption(Dropdown& owner, int index);
    int Index() const { return _index; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    Ref<Dropdown> _owner;
    int _index = 0;
};

}  // namespace platform

#pragma once
// A selectable that runs its onClick listeners when clicked while it takes input.

#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

template <class T>
class TypeBuilder;
class Button : public Selectable, public PointerClickHandler {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<Button>& type);
    Signal<> onClick;

    // Runs onClick when active, enabled and interactable. Subclasses that count or filter taps override it and
    // call Press for the click itself.
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Press();
};

}  // namespace platform

#pragma once
// Base of the widgets a player operates (buttons, toggles, sliders, input fields): the interactable flag and the
// pressed state. A selectable takes input only while it is active and enabled, its own flag is set and every canvas
// group that applies to it is interactable.

#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

template <class T>
class TypeBuilder;
class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<Selectable>& type);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Its own flag and the canvas groups together.
    bool IsInteractable() const;
    // Down and not yet up.
    bool IsPressed() const { return _pressed; }

    // The graphic that shows its state; the object's own graphic unless set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnDisable() override { _pressed = false; }

private:
    bool _interactable = true;
    bool _pressed = false;
    Ref<Graphic> _targetGraphic;
};

}  // namespace platform

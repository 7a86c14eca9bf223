#pragma once
// A selectable with an on/off state that a click flips. In an active toggle group, switching one on switches the
// others off, and the last one on stays on unless the group allows all off. onValueChanged runs only when the state
// really changes.

#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

template <class T>
class TypeBuilder;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<Toggle>& type);
    ~Toggle() override;

    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* Group() const { return _group.Get(); }
    // Null leaves the group.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace platform

#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff). Toggles join it while they are enabled;
// when the group is enabled and when it starts, it puts its toggles in a valid state.

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {

template <class T>
class TypeBuilder;
class Toggle;

class ToggleGroup : public Behaviour {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<ToggleGroup>& type);
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    // Its toggles in the order they joined.
    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle off, even without allowSwitchOff (the engine's escape hatch); listeners hear it.
    void SetAllTogglesOff(bool notify = true);
    // Keeps one on when switching off is not allowed, and no more than one in any case (the first one on stays).
    void EnsureValidState();

protected:
    void OnEnable() override { EnsureValidState(); }
    void OnStart() override { EnsureValidState(); }

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace platform

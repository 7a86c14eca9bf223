#pragma once
// A text elsewhere in the screens that counts down to the next local midnight on the trusted clock ("-:-:-" until
// trusted time has arrived) and raises onDayChange when the live day turns while it shows.

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
class Text;
}  // namespace platform

class RemainingTimeText : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<RemainingTimeText>& type);

    platform::Signal<> onDayChange;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Loop();

    platform::Ref<platform::Text> _text;
    platform::RoutineHandle _loop;
};

#pragma once
// The sender of the event dispatcher's test scene: two buttons trigger "trigger", one with an event the listeners'
// filter lets through, one with an event it stops.

#include "core/extensions/EventMethodTarget.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::GameTools {

class ButtonScript : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    ButtonScript();

    static void Reflect(platform::TypeBuilder<ButtonScript>& type);

    void TriggerAndShouldShow();
    void TriggerAndShouldNotShow();
};

}  // namespace Orvane::Services::GameTools

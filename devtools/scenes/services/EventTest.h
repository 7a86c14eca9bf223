#pragma once
// A test component of the event dispatcher: it listens to "trigger" with a filter, and logs the message of each
// event the filter lets through (those marked ShouldTrigger).

#include <string>

#include "core/events/ListenerRef.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::GameTools {

class EventTest : public platform::Behaviour {
public:
    static constexpr const char* kEventName = "trigger";

    struct CustomEvent {
        bool ShouldTrigger = false;
        std::string Message;
    };

    static void Reflect(platform::TypeBuilder<EventTest>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    DevTools::Event::ListenerRef _listener;
};

}  // namespace Orvane::Services::GameTools

#pragma once
// Delivers engine messages the way the engine does for its Java layer: the first active object with the message's
// name gets the method called on every component of it that registered that method (MessageTarget), in component
// order, on the main thread. A message to an object that does not exist, or that nothing on the object takes, is
// logged and dropped; a handler that throws is logged as "<object>.<method>: <what>" and the others still run, so a
// bad message never ends the frame. Payloads are never written to the log: they can carry keys and login data.

#include <string>

namespace platform {

class SceneManager;

struct EngineMessage {
    std::string objectName;
    std::string method;
    std::string payload;
};

class MessageDispatcher {
public:
    enum class Outcome {
        Delivered,   // at least one handler ran to its end
        Failed,      // handlers ran and every one threw
        NoObject,    // no active object has that name
        NoReceiver,  // nothing on the object registered the method
    };

    static Outcome Deliver(SceneManager& scenes, const EngineMessage& message);
};

}  // namespace platform

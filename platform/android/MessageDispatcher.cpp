/*
 * Finds the object a message names, collects its components that take the method, then runs their
 * handlers one after another. Collecting is finished before the first handler runs, because a
 * handler may change the object's components while they are being walked.
 */
#include "platform/android/MessageDispatcher.h"

#include <exception>

#include "platform/android/MessageTarget.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace platform {

MessageDispatcher::Outcome MessageDispatcher::Deliver(SceneManager& scenes, const EngineMessage& message) {
    SceneObject* object = scenes.FindByName(message.objectName);
    if (!object) {
        Log::Warningf("message {}.{} dropped: no active object of that name", message.objectName, message.method);
        return Outcome::NoObject;
    }
    // Held by Ref: a handler may destroy its own object or a later component.
    std::vector<Ref<Component>> receivers;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        if (component.IsDestroyPending()) continue;
        // A component need not derive from MessageTarget; the cast gives null for one that does
        // not, and it is passed over.
        auto* target = dynamic_cast<MessageTarget*>(&component);
        if (target && target->HandlesMessage(message.method)) receivers.emplace_back(component);
    }
    if (receivers.empty()) {
        Log::Warningf("message {}.{} dropped: nothing on the object takes it", message.objectName, message.method);
        return Outcome::NoReceiver;
    }
    bool anyDone = false;
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        // Null here means that the component went away after it was collected, for instance
        // through an earlier handler.
        if (!component) continue;
        try {
            dynamic_cast<MessageTarget&>(*component).ReceiveMessage(message.method, message.payload);
            anyDone = true;
        } catch (const std::exception& error) {
            Log::Errorf("{}.{}: {}", message.objectName, message.method, error.what());
        } catch (...) {
            Log::Errorf("{}.{}: unknown exception", message.objectName, message.method);
        }
    }
    // One handler that finishes is enough: if the first throws and the second returns, the outcome
    // is Delivered.
    return anyDone ? Outcome::Delivered : Outcome::Failed;
}

}  // namespace platform

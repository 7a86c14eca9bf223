#pragma once
// A serialisable event with one argument: the callback list a component exposes so that scene and template files
// can bind handlers to it (persistent calls: a target object and a method name, see EventMethodTarget) and code can
// add listeners at run time. The named types of EngineEvents.h fix the argument type; a component lists one as a
// field and files write it as {"calls": [{"target": "Canvas/Shop", "method": "OnItemSelected"}]}.
//
// Invoke runs the persistent calls in order, then the run-time listeners in the order added. A call's target
// object hands the event to each of its EventMethodTarget components that has the method (enabled or not, as a
// file binding names the method, not the state); a call nobody takes is a warning, a target destroyed since is
// skipped. A listener added while the event runs waits for the next time, one removed is skipped from then on. An
// exception is logged at error level and the others still run. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Signal.h"

namespace Zorbel::Tools::Extensions {

// A handler bound in a file: the method `method` of the behaviours on `target`.
struct EventCall {
    static void Reflect(platform::TypeBuilder<EventCall>& type);

    platform::Ref<platform::SceneObject> target;
    std::string method;
};

namespace engine_event_detail {

void Call(const EventCall& call, const std::type_info& argumentType, const void* argument);

}  // namespace engine_event_detail

template <class T>
class EngineEvent {
public:
    using Argument = T;
    using Listener = typename platform::Signal<const T&>::Listener;
    using ListenerId = typename platform::Signal<const T&>::ListenerId;

    static void Reflect(platform::TypeBuilder<EngineEvent>& type) { type.Field("calls", &EngineEvent::_calls); }

    ListenerId AddListener(Listener listener) { return _listeners.AddListener(std::move(listener)); }
    // False when no listener has that id.
    bool RemoveListener(ListenerId id) { return _listeners.RemoveListener(id); }
    // The run-time listeners only; the calls bound in files stay.
    void RemoveAllListeners() { _listeners.RemoveAllListeners(); }
    size_t ListenerCount() const { return _listeners.ListenerCount(); }

    void AddPersistentCall(platform::Ref<platform::SceneObject> target, std::string method) {
        _calls.push_back(EventCall{std::move(target), std::move(method)});
    }
    const std::vector<EventCall>& PersistentCalls() const { return _calls; }
    size_t GetPersistentEventCount() const { return _calls.size(); }

    void Invoke(const T& value) const {
        const std::vector<EventCall> calls = _calls;
        for (const EventCall& call : calls) engine_event_detail::Call(call, typeid(T), &value);
        _listeners.Invoke("event listener", value);
    }

private:
    std::vector<EventCall> _calls;
    // Invoking is not a change of the event: listeners run from a const event too.
    mutable platform::Signal<const T&> _listeners;
};

// The base of each named event type: gives it its own Reflect, so that files and the registry know it by its name.
template <class Self, class T>
class NamedEngineEvent : public EngineEvent<T> {
public:
    static void Reflect(platform::TypeBuilder<Self>& type) { type.template Base<EngineEvent<T>>(); }
};

}  // namespace Zorbel::Tools::Extensions

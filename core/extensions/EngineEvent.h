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

namespace Zorbel::Tools::Extensions {

// A handler bound in a file: the method `method` of the behaviours on `target`.
struct EventCall {
    static void Reflect(platform::TypeBuilder<EventCall>& type);

    platform::Ref<platform::SceneObject> target;
    std::string method;
};

namespace engine_event_detail {

void Call(const EventCall& call, const std::type_info& argumentType, const void* argument);
void ReportListenerError(const char* what);

}  // namespace engine_event_detail

template <class T>
class EngineEvent {
public:
    using Argument = T;
    using Listener = std::function<void(const T&)>;
    using ListenerId = uint64_t;

    static void Reflect(platform::TypeBuilder<EngineEvent>& type) { type.Field("calls", &EngineEvent::_calls); }

    ListenerId AddListener(Listener listener) {
        _listeners.push_back(std::make_shared<Entry>(Entry{++_lastId, std::move(listener), false}));
        return _lastId;
    }
    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->removed = true;
            _listeners.erase(it);
            return true;
        }
        return false;
    }
    // The run-time listeners only; the calls bound in files stay.
    void RemoveAllListeners() {
        for (auto& entry : _listeners) entry->removed = true;
        _listeners.clear();
    }
    size_t ListenerCount() const { return _listeners.size(); }

    void AddPersistentCall(platform::Ref<platform::SceneObject> target, std::string method) {
        _calls.push_back(EventCall{std::move(target), std::move(method)});
    }
    const std::vector<EventCall>& PersistentCalls() const { return _calls; }
    size_t GetPersistentEventCount() const { return _calls.size(); }

    void Invoke(const T& value) const {
        const std::vector<EventCall> calls = _calls;
        for (const EventCall& call : calls) engine_event_detail::Call(call, typeid(T), &value);
        const auto snapshot = _listeners;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            try {
                entry->run(value);
            } catch (const std::exception& error) {
                engine_event_detail::ReportListenerError(error.what());
            } catch (...) {
                engine_event_detail::ReportListenerError("unknown exception");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener run;
        bool removed;
    };

    std::vector<EventCall> _calls;
    std::vector<std::shared_ptr<Entry>> _listeners;
    ListenerId _lastId = 0;
};

// The base of each named event type: gives it its own Reflect, so that files and the registry know it by its name.
template <class Self, class T>
class NamedEngineEvent : public EngineEvent<T> {
public:
    static void Reflect(platform::TypeBuilder<Self>& type) { type.template Base<EngineEvent<T>>(); }
};

}  // namespace Zorbel::Tools::Extensions

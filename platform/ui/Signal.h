#pragma once
// A list of listeners that a widget calls when something happens to it (a click, a new value). Listeners run in
// the order added; one added while the signal runs waits for the next time, one removed while it runs is skipped
// from then on. An exception thrown by a listener is logged as "<owner>: <what>" and the others still run.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace platform {

template <class... Args>
class Signal {
public:
    using ListenerId = uint64_t;
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    // Listeners belong to the widget, not to a copy of it.
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    // A value read from a file replaces the whole holder.
    Signal(Signal&&) = default;
    Signal& operator=(Signal&&) = default;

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
    void RemoveAllListeners() {
        for (auto& entry : _listeners) entry->removed = true;
        _listeners.clear();
    }
    size_t ListenerCount() const { return _listeners.size(); }

    // `owner` names the widget in the error line of a failing listener.
    void Invoke(std::string_view owner, Args... args) {
        const auto snapshot = _listeners;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            try {
                entry->run(args...);
            } catch (const std::exception& error) {
                Log::Errorf("{}: {}", owner, error.what());
            } catch (...) {
                Log::Errorf("{}: unknown exception in a listener", owner);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener run;
        bool removed;
    };

    std::vector<std::shared_ptr<Entry>> _listeners;
    ListenerId _lastId = 0;
};

}  // namespace platform

#pragma once
// State of the channel SDK that belongs to one run of the game (one host): the task list, the sound's saved state.
// Read through Get, it starts afresh when a new host runs, so nothing of one run leaks into the next (tests run many
// hosts in one process). Main thread only.

#include <cstdint>

#include "platform/loop/Host.h"

namespace Zq::Extend {

template <class S>
class RunState {
public:
    S& Get() {
        platform::Host* host = platform::Host::TryCurrent();
        const uint64_t run = host ? host->Id() : 0;
        if (run != _run) {
            _state = S{};
            _run = run;
        }
        return _state;
    }

private:
    S _state{};
    uint64_t _run = 0;
};

}  // namespace Zq::Extend

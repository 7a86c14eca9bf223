#pragma once
// State kept by a static that belongs to one run of the game (one host): the channel SDK's task list, the data
// cache's memory layer. Read through Get, it starts afresh when a new host runs, so nothing of one run leaks into the
// next (tests run many hosts in one process). Callers that share it across threads hold their own lock around Get.

#include <cstdint>

#include "platform/loop/Host.h"

namespace platform {

template <class S>
class RunState {
public:
    S& Get() {
        const uint64_t run = Host::CurrentId();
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

}  // namespace platform

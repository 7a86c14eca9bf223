#pragma once
// The scheduler's record of one started routine: its coroutine frame, its owner and what it waits for. Internal to
// the routine scheduler; game code holds a RoutineHandle instead.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routine/Routine.h"

namespace platform {

class RoutineOwner;
class RoutineScheduler;

class RoutineTask {
public:
    RoutineScheduler* scheduler = nullptr;
    std::weak_ptr<RoutineTask> self;
    RoutineOwner* owner = nullptr;  // null once the owner is gone
    Routine::Handle handle;
    RoutineWait wait;
    int64_t waitFrame = 0;               // frame count when the wait began
    uint64_t waitStamp = 0;              // order of the wait among all waits, for end-of-frame passes
    double deadline = 0;                 // ScaledSeconds, RealSeconds
    int64_t targetFrame = 0;             // Frames
    std::weak_ptr<RoutineTask> awaited;  // Child or Other: the routine waited for
    std::weak_ptr<RoutineTask> child;    // the child started by co_await, stopped with this one
    std::vector<std::weak_ptr<RoutineTask>> waiters;
    bool running = false;        // inside resume: the frame cannot be destroyed now
    bool stopRequested = false;  // stop asked while running: done at the next suspension
    bool finished = false;
};

}  // namespace platform

/*
 * Answers through a weak reference, so an expired task reads as not running.
 */
#include "platform/routine/RoutineHandle.h"

#include "platform/routine/RoutineTask.h"

namespace platform {

bool RoutineHandle::IsRunning() const {
    auto task = _task.lock();
    return task && !task->finished;
}

}  // namespace platform

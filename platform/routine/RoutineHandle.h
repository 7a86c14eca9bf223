#pragma once
// Names a started routine: lets its owner stop it and other routines wait for it. Reads as not running once the
// routine has ended or was stopped; cheap to copy, never keeps the routine alive.

#include <memory>

namespace platform {

class RoutineTask;

class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    friend class Routine;  // its promise turns a handle into a wait
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}
    std::weak_ptr<RoutineTask> _task;
};

}  // namespace platform

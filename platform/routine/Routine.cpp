/*
 * Turns each co_await in a routine into a RoutineWait for the scheduler. await_transform pairs the
 * wait with the routine's task in a RoutineAwaiter; await_ready skips waits that are already met,
 * and await_suspend passes the others to Suspend. A coroutine frame has one owner at a time, first
 * the Routine, then a child wait, then the scheduler, and each handover empties the source so the
 * frame is destroyed once.
 */
#include "platform/routine/Routine.h"

#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineTask.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test a self-move would destroy the frame it is meant to keep.
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

namespace {

RoutineWait Simple(RoutineWait::Kind kind) {
    RoutineWait wait;
    wait.kind = kind;
    return wait;
}

}  // namespace

RoutineAwaiter Routine::promise_type::await_transform(NextFrame) {
    return {task, Simple(RoutineWait::Kind::NextFrame)};
}

RoutineAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return {task, Simple(RoutineWait::Kind::EndOfFrame)};
}

RoutineAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
    RoutineWait w = Simple(RoutineWait::Kind::ScaledSeconds);
    w.seconds = wait.seconds;
    return {task, std::move(w)};
}

RoutineAwaiter Routine::promise_type::await_transform(WaitRealSeconds wait) {
    RoutineWait w = Simple(RoutineWait::Kind::RealSeconds);
    w.seconds = wait.seconds;
    return {task, std::move(w)};
}

RoutineAwaiter Routine::promise_type::await_transform(WaitFrames wait) {
    RoutineWait w = Simple(RoutineWait::Kind::Frames);
    w.frames = wait.frames;
    return {task, std::move(w)};
}

RoutineAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    RoutineWait w = Simple(RoutineWait::Kind::Condition);
    w.condition = std::move(wait.condition);
    return {task, std::move(w)};
}

RoutineAwaiter Routine::promise_type::await_transform(Routine&& child) {
    RoutineWait w = Simple(RoutineWait::Kind::Child);
    // Release empties the child Routine, leaving the wait as sole owner until Suspend takes the
    // frame.
    w.child = child.Release();
    return {task, std::move(w)};
}

RoutineAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    RoutineWait w = Simple(RoutineWait::Kind::Other);
    w.other = other._task;
    return {task, std::move(w)};
}

RoutineAwaiter::RoutineAwaiter(RoutineAwaiter&& other) noexcept : _task(other._task), _wait(std::move(other._wait)) {
    // Moving a coroutine handle only copies it, so without this both awaiters would destroy the
    // child.
    other._wait.child = {};
}

RoutineAwaiter::~RoutineAwaiter() {
    // A child that was never started still owns its frame.
    if (_wait.child) _wait.child.destroy();
}

bool RoutineAwaiter::await_ready() {
    switch (_wait.kind) {
        case RoutineWait::Kind::Condition:
            // Tried at once: a condition that already holds, or an empty one, lets the routine go
            // on without losing a frame.
            return !_wait.condition || _wait.condition();
        case RoutineWait::Kind::Frames:
            return _wait.frames <= 0;
        case RoutineWait::Kind::Child:
            return !_wait.child;
        case RoutineWait::Kind::Other: {
            auto task = _wait.other.lock();
            return !task || task->finished;
        }
        default:
            return false;
    }
}

bool RoutineAwaiter::await_suspend(std::coroutine_handle<>) {
    // False means there is nothing to wait for, and the routine runs on without suspending.
    return _task->scheduler->Suspend(*_task, _wait);
}

}  // namespace platform

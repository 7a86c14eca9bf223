#pragma once
// A multi-frame routine: a C++20 coroutine that a behaviour starts with StartRoutine and the host resumes at fixed
// points of the frame, written as `Routine Blink() { co_await WaitSeconds(1); ... }`. Until started it is an inert
// object that owns its coroutine frame; starting hands the frame to the scheduler, which destroys it when the
// routine ends or is stopped.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/routine/RoutineHandle.h"
#include "platform/routine/Waits.h"

namespace platform {

class RoutineTask;
class RoutineAwaiter;

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;  // set when the routine is started
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // Only the routine waits can be awaited: anything else would suspend the routine with nobody to resume it.
        RoutineAwaiter await_transform(NextFrame);
        RoutineAwaiter await_transform(EndOfFrame);
        RoutineAwaiter await_transform(WaitSeconds wait);
        RoutineAwaiter await_transform(WaitRealSeconds wait);
        RoutineAwaiter await_transform(WaitFrames wait);
        RoutineAwaiter await_transform(WaitUntil wait);
        RoutineAwaiter await_transform(Routine&& child);
        RoutineAwaiter await_transform(const RoutineHandle& other);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-constructed or already started routine.
    bool IsValid() const { return static_cast<bool>(_handle); }

private:
    friend class RoutineScheduler;
    friend class RoutineAwaiter;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() {
        Handle handle = _handle;
        _handle = {};
        return handle;
    }

    Handle _handle;
};

// What a routine waits for, as the scheduler sees it.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Frames, Condition, Child, Other, Ready };
    Kind kind = Kind::None;
    double seconds = 0;  // ScaledSeconds, RealSeconds
    int64_t frames = 0;  // Frames
    std::function<bool()> condition;
    Routine::Handle child;             // Child: the routine to start; owned here until started
    std::weak_ptr<RoutineTask> other;  // Other: the running routine to wait for
};

// The awaiter every co_await of a routine goes through: it registers the wait with the routine's scheduler.
class RoutineAwaiter {
public:
    RoutineAwaiter(RoutineTask* task, RoutineWait wait) : _task(task), _wait(std::move(wait)) {}
    RoutineAwaiter(RoutineAwaiter&& other) noexcept;
    RoutineAwaiter(const RoutineAwaiter&) = delete;
    RoutineAwaiter& operator=(const RoutineAwaiter&) = delete;
    ~RoutineAwaiter();

    bool await_ready();
    bool await_suspend(std::coroutine_handle<> handle);
    void await_resume() noexcept {}

private:
    RoutineTask* _task;
    RoutineWait _wait;
};

}  // namespace platform

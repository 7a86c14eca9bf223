/*
 * Keeps started routines in a list and resumes those whose wait is over. Start runs a routine at
 * once up to its first wait, where Suspend records what will end it; after SetClock, the two
 * Resume...Waits calls walk the list through RunPass, which asks IsDue and calls Resume. Finish
 * destroys a frame, marks its waiters Ready and stops its child. _ready counts the Ready tasks,
 * and _iterating holds back Compact while the list is walked or a task is being finished.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/routine/RoutineOwner.h"
#include "platform/routine/RoutineTask.h"

namespace platform {
namespace {

// Absorbs the rounding of accumulated frame times, so that 60 frames of 1/60 s meet a one-second wait.
constexpr double kTimeEpsilon = 1e-9;

std::string OwnerName(const RoutineTask& task) {
    // The owner is null once Forget has cut a running task loose.
    return task.owner ? task.owner->RoutineOwnerName() : std::string("<destroyed>");
}

std::string Describe(const std::exception_ptr& error) {
    try {
        // Needs a non-null error, as rethrow_exception does; Finish calls this only when it has
        // one.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Destroying a frame runs the destructors of its locals; a Finish they cause must not compact
    // the list under this loop.
    ++_iterating;
    for (auto& task : _tasks) {
        if (!task || task->finished) continue;
        task->finished = true;
        if (task->owner) task->owner->_liveRoutines--;
        task->owner = nullptr;
        if (task->handle) {
            auto handle = task->handle;
            task->handle = {};
            handle.destroy();
        }
    }
    _tasks.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, RoutineOwner& owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    return StartTask(handle, owner, nullptr);
}

RoutineHandle RoutineScheduler::StartTask(Routine::Handle handle, RoutineOwner& owner, RoutineTask* parent) {
    if (!owner.CanStartRoutines()) {
        Log::Warningf("{}: routine not started, the behaviour is inactive or disabled", owner.RoutineOwnerName());
        // The handle belongs to this method from the call on, so a refused routine's frame has to
        // be destroyed here.
        handle.destroy();
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    task->self = task;
    task->owner = &owner;
    task->handle = handle;
    // Must be set before Resume, because await_transform copies this pointer into every awaiter.
    handle.promise().task = task.get();
    owner._liveRoutines++;
    _tasks.push_back(task);
    // Lets Finish stop the child along with its parent.
    if (parent) parent->child = task;
    Resume(task);
    return RoutineHandle(task);
}

void RoutineScheduler::Resume(std::shared_ptr<RoutineTask> task) {
    // Held by value: the list may move or drop its entry while the routine runs.
    if (task->finished || task->running) return;
    if (task->wait.kind == RoutineWait::Kind::Ready) _ready--;
    task->wait = {};
    task->running = true;
    task->handle.resume();
    task->running = false;
    if (task->handle.done() || task->stopRequested) Finish(*task);
}

void RoutineScheduler::StopTask(RoutineTask& task) {
    if (task.finished) return;
    // A coroutine may be destroyed only while suspended, so a running one is just marked; Resume
    // finishes it when control comes back.
    if (task.running) {
        task.stopRequested = true;
        return;
    }
    Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.finished) return;
    // Set before the frame is destroyed, so that a call back into the scheduler from its
    // destructors returns early for this task.
    task.finished = true;
    _hasFinished = true;
    // Keeps a nested Finish from compacting the list, which could free this task while the
    // reference is in use.
    ++_iterating;
    if (task.wait.kind == RoutineWait::Kind::Ready) _ready--;
    std::exception_ptr error;
    if (task.handle && task.handle.done()) error = task.handle.promise().error;
    // Read now, because the owner is cleared below and the error is logged only after the frame is
    // gone.
    std::string name = error ? OwnerName(task) : std::string();
    if (task.owner) task.owner->_liveRoutines--;
    task.owner = nullptr;
    auto child = task.child.lock();
    auto waiters = std::move(task.waiters);
    task.waiters.clear();
    if (task.handle) {
        auto handle = task.handle;
        task.handle = {};
        handle.destroy();
    }
    task.wait = {};
    if (error) Log::Errorf("{}: {}", name, Describe(error));
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (!waiter || waiter->finished) continue;
        bool waitsHere = waiter->wait.kind == RoutineWait::Kind::Child || waiter->wait.kind == RoutineWait::Kind::Other;
        // Wakes only a waiter whose current wait is still on this task. It is not resumed here but
        // marked, and a pass picks it up.
        if (waitsHere && waiter->awaited.lock().get() == &task) {
            waiter->wait.kind = RoutineWait::Kind::Ready;
            ++_ready;
        }
    }
    if (child) StopTask(*child);
    --_iterating;
    if (_iterating == 0) Compact();
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const RoutineOwner& owner) {
    auto task = handle._task.lock();
    // A handle to another owner's routine is ignored.
    if (!task || task->finished || task->owner != &owner) return;
    StopTask(*task);
}

void RoutineScheduler::StopAll(RoutineOwner& owner) {
    if (owner._liveRoutines == 0) return;
    ++_iterating;
    // Goes by index and rereads the size, since a frame's destructors may start routines and make
    // the vector reallocate.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        std::shared_ptr<RoutineTask> task = _tasks[i];
        if (!task->finished && task->owner == &owner) StopTask(*task);
    }
    --_iterating;
    if (_iterating == 0 && _hasFinished) Compact();
}

void RoutineScheduler::Forget(RoutineOwner& owner) {
    StopAll(owner);
    if (owner._liveRoutines == 0) return;
    // What is left is running right now (the owner is being destroyed from inside its own routine): it ends at its
    // next wait, and must not reach back to the owner.
    for (auto& task : _tasks) {
        if (!task->finished && task->owner == &owner) {
            task->stopRequested = true;
            // With the owner null, Finish will not lower the count again, and a child the routine
            // awaits later is destroyed unstarted.
            task->owner = nullptr;
            owner._liveRoutines--;
        }
    }
}

// Waits compare against these stored values, not a live clock, so call this before the frame's
// passes; NextFrame, for one, needs _frame to have grown.
void RoutineScheduler::SetClock(int64_t frame, double scaledTime, double realTime) {
    _frame = frame;
    _time = scaledTime;
    _realTime = realTime;
}

// Records in the task what will end the wait. True leaves the routine suspended; false lets it run
// on at once, with no wait stored.
bool RoutineScheduler::Suspend(RoutineTask& task, RoutineWait& wait) {
    using Kind = RoutineWait::Kind;
    switch (wait.kind) {
        case Kind::NextFrame:
        case Kind::Condition:
            task.waitFrame = _frame;
            break;
        case Kind::EndOfFrame:
            task.waitStamp = ++_stamp;
            break;
        case Kind::ScaledSeconds:
            task.waitFrame = _frame;
            task.deadline = _time + wait.seconds;
            break;
        case Kind::RealSeconds:
            task.waitFrame = _frame;
            task.deadline = _realTime + wait.seconds;
            break;
        case Kind::Frames:
            // Three frames asked for in frame 10 are due in frame 13.
            task.targetFrame = _frame + wait.frames;
            break;
        case Kind::Child: {
            Routine::Handle child = wait.child;
            // Cleared so that the awaiter's destructor does not destroy a frame that StartTask now
            // owns.
            wait.child = {};
            if (!task.owner) {
                child.destroy();
                return false;
            }
            RoutineHandle started = StartTask(child, *task.owner, &task);
            auto other = started._task.lock();
            // The child has already run to its first wait. If it ended there, or was refused, no
            // later Finish would wake this task, so it must not suspend.
            if (!other || other->finished) return false;
            task.awaited = other;
            other->waiters.push_back(task.self);
            break;
        }
        case Kind::Other: {
            auto other = wait.other.lock();
            if (!other || other->finished) return false;
            // Such a wait could never end, since the task would have to finish first.
            if (other.get() == &task) {
                Log::Errorf("{}: a routine cannot wait for itself", OwnerName(task));
                return false;
            }
            task.awaited = other;
            other->waiters.push_back(task.self);
            break;
        }
        default:
            return false;
    }
    task.wait = std::move(wait);
    return true;
}

bool RoutineScheduler::IsDue(RoutineTask& task, Pass pass, uint64_t passStamp) {
    using Kind = RoutineWait::Kind;
    switch (task.wait.kind) {
        case Kind::Ready:
            return true;
        case Kind::EndOfFrame:
            // With the stamp at 7 when the pass begins, a wait made during the pass gets 8 and is
            // left for the next one; otherwise a loop on EndOfFrame could be resumed again in the
            // same pass.
            return pass == Pass::EndOfFrame && task.waitStamp <= passStamp;
        default:
            if (pass != Pass::Frame) return false;
            break;
    }
    switch (task.wait.kind) {
        case Kind::NextFrame:
            return _frame > task.waitFrame;
        case Kind::ScaledSeconds:
            // The frame test makes even a wait of 0 seconds last until a later frame.
            return _frame > task.waitFrame && _time + kTimeEpsilon >= task.deadline;
        case Kind::RealSeconds:
            return _frame > task.waitFrame && _realTime + kTimeEpsilon >= task.deadline;
        case Kind::Frames:
            return _frame >= task.targetFrame;
        case Kind::Condition: {
            if (_frame <= task.waitFrame) return false;
            try {
                return !task.wait.condition || task.wait.condition();
            } catch (const std::exception& e) {
                Log::Errorf("{}: {}", OwnerName(task), e.what());
            } catch (...) {
                Log::Errorf("{}: unknown exception", OwnerName(task));
            }
            // A condition that throws ends its routine; otherwise it would be polled and logged
            // again each frame.
            StopTask(task);
            return false;
        }
        default:
            return false;
    }
}

void RoutineScheduler::RunPass(Pass pass) {
    if (_tasks.empty()) return;
    const uint64_t passStamp = _stamp;
    ++_iterating;
    // Tasks started during the walk are appended and reached too, but their frame waits carry the
    // current frame and are not due yet.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        // Finished tasks stay in the list while it is walked, so the plain pointer is safe until Resume.
        RoutineTask& task = *_tasks[i];
        if (!task.finished && !task.running && IsDue(task, pass, passStamp)) Resume(_tasks[i]);
        // A parent sits before its child in the list, so when the child ends the walk has already
        // passed it. This resumes it within the same pass.
        if (_ready > 0) ResumeReady();
    }
    if (_ready > 0) ResumeReady();
    --_iterating;
    if (_iterating == 0 && _hasFinished) Compact();
}

void RoutineScheduler::ResumeReady() {
    // One sweep may not do: a resumed task can finish and ready another that lies earlier in the
    // list. A sweep that resumes nothing ends the loop.
    while (_ready > 0) {
        bool resumed = false;
        for (size_t i = 0; i < _tasks.size(); ++i) {
            const RoutineTask& task = *_tasks[i];
            if (!task.finished && !task.running && task.wait.kind == RoutineWait::Kind::Ready) {
                Resume(_tasks[i]);
                resumed = true;
            }
        }
        if (!resumed) break;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    RunPass(Pass::Frame);
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    RunPass(Pass::EndOfFrame);
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](const auto& task) { return !task->finished; }));
}

void RoutineScheduler::Compact() {
    _hasFinished = false;
    std::erase_if(_tasks, [](const auto& task) { return task->finished; });
}

}  // namespace platform

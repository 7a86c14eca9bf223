#pragma once
// Owns every started routine and resumes them at the frame's two routine points: after OnFrame (frame waits, seconds,
// frames, conditions) and after OnAfterFrame (end-of-frame waits). The host feeds it the clock at each frame's start.
// A routine that ends, however it ends, resumes the routines waiting for it (at once inside a routine point,
// otherwise at the next one). An exception in a routine is logged with its owner's name and ends that routine only.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {

class RoutineOwner;
class RoutineTask;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait. Refused (with a warning, empty handle) when the owner cannot run
    // routines now.
    RoutineHandle Start(Routine routine, RoutineOwner& owner);
    // Stops the routine when `owner` owns it. A routine that stops itself ends at its next wait.
    void Stop(const RoutineHandle& handle, const RoutineOwner& owner);
    void StopAll(RoutineOwner& owner);
    // For an owner being destroyed: stops its routines and forgets it, also for a routine still running.
    void Forget(RoutineOwner& owner);

    void SetClock(int64_t frame, double scaledTime, double realTime);
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    size_t RunningCount() const;

    // Called by the awaiter: registers the wait; false when the routine goes on at once.
    bool Suspend(RoutineTask& task, RoutineWait& wait);

private:
    enum class Pass { Frame, EndOfFrame };

    RoutineHandle StartTask(Routine::Handle handle, RoutineOwner& owner, RoutineTask* parent);
    void Resume(std::shared_ptr<RoutineTask> task);
    void StopTask(RoutineTask& task);
    void Finish(RoutineTask& task);
    bool IsDue(RoutineTask& task, Pass pass, uint64_t passStamp);
    void RunPass(Pass pass);
    void ResumeReady();
    void Compact();

    std::vector<std::shared_ptr<RoutineTask>> _tasks;  // in start order
    int64_t _frame = 0;
    double _time = 0;
    double _realTime = 0;
    uint64_t _stamp = 0;
    size_t _ready = 0;   // tasks whose awaited routine has ended
    int _iterating = 0;  // while above 0, finished tasks stay in _tasks until the outer loop ends
    bool _hasFinished = false;
};

}  // namespace platform

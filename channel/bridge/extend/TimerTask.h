#pragma once
// The SDK's task list, beaten once a second of game time by CoreManager: each heartbeat counts every task, fires
// those whose period is over and drops those that have no repeats left. A task added with the repeat count N fires
// N times, every period, and leaves the list one period after its last firing; with -1 it fires for ever.
//
// The list belongs to the run. A heartbeat walks a snapshot of the list, last task first, so a callback may add or
// remove tasks: a task removed during the walk gets no further beat, a task added waits for the next heartbeat. A
// callback that throws is logged and the other tasks still beat.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "channel/bridge/extend/Task.h"

namespace Zq::Extend {

class TimerTask {
public:
    static std::shared_ptr<Task> AddTask(int golableTime, std::function<void(int)> endFunc, std::string target,
                                         int rTimes);
    static void AddTask(std::shared_ptr<Task> task);
    // Removes the last occurrence of the task, if present.
    static void RemoveTask(const std::shared_ptr<Task>& task);
    // Removes the most recently added task of that target (one per call).
    static void RemoveTaskByTarget(std::string_view target);
    static bool HaveTargetTask(std::string_view target);
    // One heartbeat of the whole list.
    static void InitTimer();
    static void HeartBeat();

    static const std::vector<std::shared_ptr<Task>>& taskList();
};

}  // namespace Zq::Extend

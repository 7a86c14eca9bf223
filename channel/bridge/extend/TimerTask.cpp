/*
 * Holds the run's shared list of tasks and advances them on each HeartBeat, newest first. The beat
 * walks a copy and checks each task against the live list, so callbacks may add or remove tasks;
 * one added during a beat first counts on the next.
 */
#include "channel/bridge/extend/TimerTask.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/loop/RunState.h"

namespace Zq::Extend {
namespace {

using TaskList = std::vector<std::shared_ptr<Task>>;

TaskList& Tasks() {
    static platform::RunState<TaskList> tasks;
    return tasks.Get();
}

void RemoveLast(TaskList& list, const std::shared_ptr<Task>& task) {
    auto found = std::find(list.rbegin(), list.rend(), task);
    // next(found).base() points at the found element itself, whereas found.base() would be one
    // past it.
    if (found != list.rend()) list.erase(std::next(found).base());
}

void Fire(const Task& task) {
    // Keeps one failing callback from ending the beat for the remaining tasks.
    try {
        task.CallEndFunc();
    } catch (const std::exception& error) {
        platform::Log::Errorf("TimerTask {}: {}", task.target, error.what());
    } catch (...) {
        platform::Log::Errorf("TimerTask {}: unknown exception", task.target);
    }
}

}  // namespace

std::shared_ptr<Task> TimerTask::AddTask(int golableTime, std::function<void(int)> endFunc, std::string target,
                                         int rTimes) {
    auto task = std::make_shared<Task>(golableTime, std::move(endFunc), std::move(target), rTimes);
    Tasks().push_back(task);
    return task;
}

void TimerTask::AddTask(std::shared_ptr<Task> task) {
    // A null entry would be dereferenced by the target searches and by HeartBeat.
    if (task) Tasks().push_back(std::move(task));
}

void TimerTask::RemoveTask(const std::shared_ptr<Task>& task) {
    RemoveLast(Tasks(), task);
}

void TimerTask::RemoveTaskByTarget(std::string_view target) {
    TaskList& list = Tasks();
    auto found =
        std::find_if(list.rbegin(), list.rend(), [target](const auto& task) { return task->target == target; });
    if (found != list.rend()) list.erase(std::next(found).base());
}

bool TimerTask::HaveTargetTask(std::string_view target) {
    const TaskList& list = Tasks();
    return std::any_of(list.begin(), list.end(), [target](const auto& task) { return task->target == target; });
}

void TimerTask::InitTimer() {
    HeartBeat();
}

void TimerTask::HeartBeat() {
    // The copied pointers also keep a task alive while its own callback removes it.
    const TaskList snapshot = Tasks();
    for (size_t i = snapshot.size(); i-- > 0;) {
        const std::shared_ptr<Task>& task = snapshot[i];
        TaskList& live = Tasks();
        if (std::find(live.begin(), live.end(), task) == live.end()) continue;
        // Task::HeartBeat would not count here, but a paused task with period 0 would still pass
        // IsEnd.
        if (task->pauseFlag) continue;
        task->HeartBeat();
        if (!task->IsEnd()) continue;
        if (task->IsRecycle()) {
            task->Recycle();
            Fire(*task);
        } else if (task->IsRepeat()) {
            // Counted down before the call: with period 3 and rTimes 2, the callback gets 1 on
            // beat 3 and 0 on beat 6, and beat 9 removes the task without a call.
            task->Repeat();
            task->Recycle();
            Fire(*task);
        } else {
            RemoveLast(live, task);
        }
    }
}

const std::vector<std::shared_ptr<Task>>& TimerTask::taskList() {
    return Tasks();
}

}  // namespace Zq::Extend

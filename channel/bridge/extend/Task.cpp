/*
 * Settles at construction whether the task repeats for ever: only -1 sets isRecycle, and later
 * changes to rTimes leave it.
 */
#include "channel/bridge/extend/Task.h"

namespace Zq::Extend {

Task::Task(int golableTime, std::function<void(int)> endFunc, std::string target, int rTimes)
    : golableTime(golableTime),
      endFunc(std::move(endFunc)),
      target(std::move(target)),
      isRecycle(rTimes == -1),
      rTimes(rTimes) {}

}  // namespace Zq::Extend

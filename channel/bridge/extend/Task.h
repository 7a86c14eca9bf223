#pragma once
// One entry of the SDK's one-second task list (TimerTask): a callback fired every `golableTime` heartbeats, a given
// number of times or for ever.

#include <functional>
#include <string>

namespace Zq::Extend {

class Task {
public:
    // rTimes -1 repeats for ever.
    Task(int golableTime, std::function<void(int)> endFunc, std::string target, int rTimes);

    void HeartBeat() {
        if (!pauseFlag) ++cTime;
    }
    bool IsEnd() const { return cTime >= golableTime; }
    // Invokes endFunc with the remaining repeat count, when set.
    void CallEndFunc() const {
        if (endFunc) endFunc(rTimes);
    }
    void Recycle() { cTime = 0; }
    bool IsRepeat() const { return rTimes > 0; }
    void Repeat() { --rTimes; }
    void Pause() { pauseFlag = true; }
    void Resume() { pauseFlag = false; }
    bool IsRecycle() const { return isRecycle; }
    const std::string& GetTarget() const { return target; }

    int golableTime;                   // the period in heartbeats (seconds)
    std::function<void(int)> endFunc;  // takes the remaining repeat count
    std::string target;                // names the owner
    bool isRecycle;                    // made with the repeat count -1
    int rTimes;                        // remaining repeat count
    int cTime = 0;                     // heartbeats counted in the current period
    bool pauseFlag = false;            // while set the task neither counts nor fires
};

}  // namespace Zq::Extend

#pragma once
// The game's shared clock service: calls run after a delay in game (scaled) seconds, and count-downs that survive
// restarts (a skill's cooldown, a five-minute try-on). A count-down's end lives in the key-value store under its
// owner's key, so it goes on while the app is closed: the owner resumes it after a restart by calling StartCountDown
// again with the same key, and when the app regains focus every running count-down is set again from its stored end.
//
// Stored form: the end time as ISO 8601 text with its UTC offset, whole seconds ("2026-07-01T14:05:00+02:00"),
// written with the device clock's zone and read back whatever zone the device has since; the older texts the device
// clock still reads (an offset-less local time, "MM/dd/yyyy HH:mm:ss") are read as local time. A missing key counts
// as an end long past. A value that cannot be read (not text, or text in no known form) counts as past too and is
// removed, with a warning, so one bad value never breaks its owner at every start.
//
// The per-frame passes work on a snapshot of their list: a callback may add or remove count-downs and delayed calls;
// what it adds waits for the next frame, and what it removes is not run. A callback that throws is logged and its
// entry is still done with. Main thread only; the instance is made under a lock.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DeviceClock.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Signal.h"

class TimerManager : public platform::Behaviour {
public:
    using WaitToDoHandle = std::function<void()>;
    // Receives the remaining time as "mm:ss" (DoubleToDateTime).
    using TimeText = std::function<void(const std::string&)>;
    using DateTime = platform::DeviceClock::Instant;

    static constexpr const char* kHolderName = "(Singleton)UITimerManager";

    // A pending delayed call.
    class DelayHandleInstance {
    public:
        // Seconds of game time still to wait.
        float WaitTime = 0;
        WaitToDoHandle Handle;

        void Execute() {
            if (Handle) Handle();
        }
        // The entry still expires and is removed, running nothing.
        void ClearHandle() { Handle = nullptr; }
    };

    // A running count-down.
    class CountDownTimeDelegateClass {
    public:
        // The store key of its end time.
        std::string Key;
        // Seconds left.
        double CountDownTime = 0;
        // The owner's callable, with the deletion of the key first.
        std::function<void()> TimeupCallback;
        TimeText TimeHandler;  ///< given the time left as "mm:ss" each frame

        // Adds the seconds to the time left and moves the stored end time by as much (nothing is written when the
        // key holds no readable end time).
        void AddTimes(double seconds);

    private:
        friend class TimerManager;
        // Taken off the list; a pass that still holds it in its snapshot passes over it.
        bool _removed = false;
    };

    // The single timer, made on first use on a persistent object "(Singleton)UITimerManager"; a destroyed one
    // counts as missing and is made again.
    static TimerManager& Instance();

    // The handle runs once, after waitTime seconds of game time (never while the time scale is 0, unless waitTime
    // is 0 or less: then at the next frame).
    std::shared_ptr<DelayHandleInstance> AddDelayInvoke(float waitTime, WaitToDoHandle handle);

    // Registers a count-down on the stored end time of the key, when that end is in the future; nothing otherwise.
    // At its end `timeupCallBack` runs and the key is deleted. A second call for the same key registers a second
    // count-down (and a second callback): callers must not rely on one.
    void StartCountDown(const std::string& key, WaitToDoHandle timeupCallBack, TimeText time);
    // Stores the end time under the key in the stored form.
    static void SaveDateTime(const std::string& key, DateTime dateTime);
    // Seconds from now until the stored end time; 0 when the key is missing, unreadable or past.
    static double GetRemainTime(const std::string& key);
    // GetRemainTime; a key with nothing left is deleted.
    static double InitSaveTime(const std::string& key);
    // The key exists and time is left.
    static bool IsTrying(const std::string& key);
    static bool HasKey(const std::string& key);
    // Makes the first running count-down with that key the one ShowCountDownTimeHandler displays.
    void GetRemainTimeString(const std::string& key);
    // Deletes the key and removes the first running count-down with it, without its callback.
    void RemoveCountDownInstance(const std::string& key);
    // Adds the span to every running count-down.
    void WatchVideoAddTimes(std::chrono::duration<double> span);
    // "mm:ss": whole minutes of the truncated seconds, then the truncated remainder modulo 60, each at least two
    // digits; 75.9 gives "01:15", 3600 gives "60:00".
    static std::string DoubleToDateTime(double seconds);
    // The callable runs once after that many seconds of game time (at least one frame), as a routine of the timer.
    void StartRoutines(float seconds, WaitToDoHandle action);
    // Touching Instance is what makes the timer.
    void Build() {}

    // The stored end time of the key: nothing when it is missing, or unreadable (which is then deleted).
    static std::optional<DateTime> ReadEndTime(const std::string& key);

    // Raised each frame and each physics step.
    platform::Signal<> UpdateEvent;
    platform::Signal<> FixedUpdateEvent;
    // Running count-downs, in registration order.
    std::vector<std::shared_ptr<CountDownTimeDelegateClass>> ListCountDownTimes;
    // Shows the current count-down each frame.
    platform::Signal<const std::string&> ShowCountDownTimeHandler;
    // The count-down ShowCountDownTimeHandler displays; it keeps showing its last value once expired, until another
    // one is made current.
    std::shared_ptr<CountDownTimeDelegateClass> CurCountDownTimeDelegateClass;

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnFocus(bool hasFocus) override;

private:
    static platform::Routine DelayedCall(float seconds, WaitToDoHandle action);
    void RunDelayedCalls(double deltaTime);
    void RunCountDowns(double deltaTime);
    void Resynchronise();
    void Remove(const std::shared_ptr<CountDownTimeDelegateClass>& countDown);
    // Runs a callback; what it throws is logged under the timer's name.
    void Guarded(const std::function<void()>& callback);

    inline static platform::Ref<TimerManager> _instance;
    inline static std::mutex _lock;

    // Pending delayed calls, in registration order.
    std::vector<std::shared_ptr<DelayHandleInstance>> _listDelayHandleInstances;
};

/*
 * Runs delayed calls and count-downs from the frame callback of one persistent object. A delayed
 * call lives only in memory, while a count-down pairs an in-memory number of seconds with an end
 * time in the key-value store. Callers save the end with SaveDateTime before StartCountDown, which
 * registers nothing without it. Frames then lower the in-memory number, and regaining focus
 * recomputes it from the stored end. Expiry takes the entry off its list before its callback runs,
 * through Guarded.
 */
#include "game/race/economy/TimerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"

namespace {

using DateTime = TimerManager::DateTime;

DateTime Now() {
    return platform::DeviceClock::Current().UtcNow();
}

double SecondsUntil(DateTime end) {
    return std::chrono::duration<double>(end - Now()).count();
}

DateTime Later(DateTime time, double seconds) {
    // Rounds to the nearest microsecond instead of cutting off, so a fraction that binary floating
    // point holds slightly too low loses nothing: 0.5 s adds 500000.
    return time + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

// Toward zero, and within range: a time far in the future has more seconds than an int holds.
int64_t Truncate(double value) {
    // Converting NaN or an out-of-range double to an integer is undefined behaviour, so these
    // cases are settled first; 9.2e18 lies just below the 64-bit limit of about 9.22e18.
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// At least two digits, the sign in front of them.
std::string TwoDigits(int64_t value) {
    // Negated as unsigned because the lowest 64-bit value has no positive counterpart. The sign is
    // written apart since the width would count it: -5 gives "-05", not "-5".
    if (value < 0) return fmt::format("-{:02}", -static_cast<uint64_t>(value));
    return fmt::format("{:02}", value);
}

}  // namespace

TimerManager& TimerManager::Instance() {
    std::lock_guard lock(_lock);
    if (TimerManager* existing = _instance.Get(); existing && !existing->IsDestroyPending()) return *existing;
    platform::SceneObject& holder = platform::SceneObject::Create(kHolderName);
    platform::SceneManager::Current().MakePersistent(holder);
    // The lock is still held here and is not recursive, so nothing that runs while the component
    // is being added may call Instance.
    TimerManager& made = holder.AddComponent<TimerManager>();
    _instance = &made;
    return made;
}

// ---- Delayed calls ----

std::shared_ptr<TimerManager::DelayHandleInstance> TimerManager::AddDelayInvoke(float waitTime, WaitToDoHandle handle) {
    auto entry = std::make_shared<DelayHandleInstance>();
    entry->WaitTime = waitTime;
    entry->Handle = std::move(handle);
    _listDelayHandleInstances.push_back(entry);
    return entry;
}

void TimerManager::RunDelayedCalls(double deltaTime) {
    // Newest first, so entries expiring in the same frame run newest first; what a handle adds is not in the
    // snapshot and waits for the next frame.
    const auto snapshot = _listDelayHandleInstances;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& entry = *it;
        // A wait of 0.03 s at 0.016 s a frame goes to 0.014 and then to -0.002, so it runs on the
        // second frame.
        entry->WaitTime -= static_cast<float>(deltaTime);
        if (entry->WaitTime > 0) continue;
        // Taken off before it runs, so a handle that throws is not run again next frame.
        std::erase(_listDelayHandleInstances, entry);
        Guarded([&entry] { entry->Execute(); });
    }
}

void TimerManager::StartRoutines(float seconds, WaitToDoHandle action) {
    StartRoutine(DelayedCall(seconds, std::move(action)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the first suspension.
platform::Routine TimerManager::DelayedCall(float seconds, WaitToDoHandle action) {
    co_await platform::WaitSeconds(seconds);
    if (action) action();
}

// ---- Count-downs ----

void TimerManager::StartCountDown(const std::string& key, WaitToDoHandle timeupCallBack, TimeText time) {
    const std::optional<DateTime> end = ReadEndTime(key);
    if (!end) return;
    const double remaining = SecondsUntil(*end);
    // An end already past registers nothing: the callback does not run and the key stays stored.
    // InitSaveTime is the call that clears such a key.
    if (remaining <= 0) return;
    auto countDown = std::make_shared<CountDownTimeDelegateClass>();
    countDown->Key = key;
    countDown->CountDownTime = remaining;
    // The key goes first: a callback that starts the next count-down under the same key keeps its new end time.
    countDown->TimeupCallback = [key, callback = std::move(timeupCallBack)] {
        // Without a current store the deletion is skipped and the owner is still called.
        if (platform::KeyValueStore::HasCurrent()) platform::KeyValueStore::Current().DeleteKey(key);
        if (callback) callback();
    };
    countDown->TimeHandler = std::move(time);
    ListCountDownTimes.push_back(std::move(countDown));
}

void TimerManager::RunCountDowns(double deltaTime) {
    const auto snapshot = ListCountDownTimes;
    for (const auto& countDown : snapshot) {
        if (countDown->_removed) continue;
        countDown->CountDownTime -= deltaTime;
        if (countDown->TimeHandler) {
            // The text is sent before the expiry check, so the last one may come from a value just
            // below zero: -0.016 still reads "00:00".
            const std::string text = DoubleToDateTime(countDown->CountDownTime);
            Guarded([&countDown, &text] { countDown->TimeHandler(text); });
        }
        // Checked again because the text handler may have removed this count-down. Exactly 0 is
        // not yet expired; the end comes with the first value below it.
        if (countDown->CountDownTime >= 0 || countDown->_removed) continue;
        Remove(countDown);
        if (countDown->TimeupCallback) Guarded(countDown->TimeupCallback);
    }
}

void TimerManager::Resynchronise() {
    const auto snapshot = ListCountDownTimes;
    for (const auto& countDown : snapshot) {
        if (countDown->_removed) continue;
        const std::optional<DateTime> end = ReadEndTime(countDown->Key);
        // A key deleted elsewhere counts as no time left, so its count-down ends here with its
        // callback. With 300 s left and the app away for 600 s, the stored end gives -300 and the
        // count-down ends too. Of two count-downs on one key, the first to end deletes it, so the
        // second ends in the same pass unless the callback stored a new end.
        const double remaining = end ? SecondsUntil(*end) : 0.0;
        if (remaining > 0) {
            countDown->CountDownTime = remaining;
            continue;
        }
        Remove(countDown);
        if (countDown->TimeupCallback) Guarded(countDown->TimeupCallback);
    }
}

void TimerManager::Remove(const std::shared_ptr<CountDownTimeDelegateClass>& countDown) {
    // The flag stops passes that already hold this entry in a snapshot; the erase keeps it out of
    // later ones.
    countDown->_removed = true;
    std::erase(ListCountDownTimes, countDown);
}

void TimerManager::GetRemainTimeString(const std::string& key) {
    for (const auto& countDown : ListCountDownTimes) {
        if (countDown->Key != key) continue;
        // Shares the entry instead of copying its value, so the display follows each frame's
        // change. When no key matches, the previous choice stays.
        CurCountDownTimeDelegateClass = countDown;
        return;
    }
}

void TimerManager::RemoveCountDownInstance(const std::string& key) {
    const auto found = std::find_if(ListCountDownTimes.begin(), ListCountDownTimes.end(),
                                    [&key](const auto& countDown) { return countDown->Key == key; });
    if (found == ListCountDownTimes.end()) return;
    // Holds the entry by its own pointer, since the erase in Remove invalidates the iterator and
    // may drop the list's last reference.
    const std::shared_ptr<CountDownTimeDelegateClass> countDown = *found;
    platform::KeyValueStore::Current().DeleteKey(countDown->Key);
    Remove(countDown);
}

void TimerManager::WatchVideoAddTimes(std::chrono::duration<double> span) {
    const auto snapshot = ListCountDownTimes;
    for (const auto& countDown : snapshot) countDown->AddTimes(span.count());
}

void TimerManager::CountDownTimeDelegateClass::AddTimes(double seconds) {
    CountDownTime += seconds;
    // Moves the stored end itself, not the current time plus the seconds left, so in-memory drift
    // is not written back: 14:05:00 plus 300 s becomes 14:10:00.
    if (const std::optional<DateTime> end = ReadEndTime(Key)) SaveDateTime(Key, Later(*end, seconds));
}

// ---- The stored end times ----

void TimerManager::SaveDateTime(const std::string& key, DateTime dateTime) {
    platform::KeyValueStore::Current().SetString(key, platform::DeviceClock::Current().FormatIso(dateTime));
}

std::optional<TimerManager::DateTime> TimerManager::ReadEndTime(const std::string& key) {
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    if (!store.HasKey(key)) return std::nullopt;
    // The type is checked before the text is read; a value of another type falls through to the
    // warning and the deletion.
    if (store.TypeOf(key) == platform::KeyValueStore::ValueType::Text) {
        if (auto end = platform::DeviceClock::Current().ParseIso(store.GetString(key))) return end;
    }
    platform::Log::Warningf("[TimerManager] the end time under \"{}\" cannot be read: it counts as past and is removed",
                            key);
    store.DeleteKey(key);
    return std::nullopt;
}

double TimerManager::GetRemainTime(const std::string& key) {
    const std::optional<DateTime> end = ReadEndTime(key);
    if (!end) return 0;
    return std::max(0.0, SecondsUntil(*end));
}

double TimerManager::InitSaveTime(const std::string& key) {
    const double remaining = GetRemainTime(key);
    // The exact comparison holds because GetRemainTime clamps: an end 12 s ago gives 0.0, not -12.
    if (remaining == 0) platform::KeyValueStore::Current().DeleteKey(key);
    return remaining;
}

bool TimerManager::IsTrying(const std::string& key) {
    return HasKey(key) && GetRemainTime(key) > 0;
}

bool TimerManager::HasKey(const std::string& key) {
    return platform::KeyValueStore::Current().HasKey(key);
}

std::string TimerManager::DoubleToDateTime(double seconds) {
    const int64_t minutes = Truncate(seconds) / 60;
    // 125.7 gives 125 / 60 = 2 and a remainder of 5.7, so "02:05". For an infinite value fmod
    // returns NaN, which Truncate turns into 0.
    const int64_t rest = Truncate(std::fmod(seconds, 60.0));
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

// ---- The frame ----

void TimerManager::OnFrame() {
    if (UpdateEvent.ListenerCount() > 0) UpdateEvent.Invoke(Object().Name());
    // Delayed calls take scaled time and stop with a paused game; count-downs take unscaled time,
    // as their stored ends follow the real clock. The display comes last, so it shows this frame's
    // value.
    RunDelayedCalls(platform::Time::DeltaTime());
    RunCountDowns(platform::Time::UnscaledDeltaTime());
    if (CurCountDownTimeDelegateClass && ShowCountDownTimeHandler.ListenerCount() > 0) {
        ShowCountDownTimeHandler.Invoke(Object().Name(),
                                        DoubleToDateTime(CurCountDownTimeDelegateClass->CountDownTime));
    }
}

void TimerManager::OnPhysicsStep() {
    if (FixedUpdateEvent.ListenerCount() > 0) FixedUpdateEvent.Invoke(Object().Name());
}

void TimerManager::OnFocus(bool hasFocus) {
    if (hasFocus) Resynchronise();
}

// Catching here lets the rest of a pass go on: one failing callback does not hold back the entries
// after it.
void TimerManager::Guarded(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        platform::Log::Errorf("{}: {}", Object().Name(), error.what());
    } catch (...) {
        platform::Log::Errorf("{}: unknown exception in a timer callback", Object().Name());
    }
}

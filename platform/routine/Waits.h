#pragma once
// The things a routine can wait for with co_await. Each is a plain description; the routine's promise turns it into
// the awaiter that registers the wait with the scheduler (see Routine.h). Besides these, a routine can co_await
// another Routine (started as its child, stopped with it) or a RoutineHandle of a routine already running.

#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

// Resumes in the next frame, after OnFrame.
struct NextFrame {};

// Resumes at the end of this frame (after OnAfterFrame), or of the next one when asked during that phase.
struct EndOfFrame {};

// Resumes after OnFrame of the first later frame whose scaled time has reached now + seconds (never while the time
// scale stays 0).
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
};

// Like WaitSeconds, on the real clock, which the time scale does not touch.
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
};

// Resumes after OnFrame, `frames` frames later; 0 or less does not wait at all.
struct WaitFrames {
    explicit WaitFrames(int64_t n) : frames(n) {}
    int64_t frames;
};

// Goes on at once when the condition already holds, otherwise tests it after OnFrame of every later frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};

}  // namespace platform

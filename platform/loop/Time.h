#pragma once
// The clock as game code reads it: the current host's times, in seconds. Without a host the readings are those of a
// host that has not begun (0, a time scale of 1, the default fixed step) and setting throws std::logic_error.

#include <cstdint>

namespace platform {

class Time {
public:
    // The frame's scaled step; the fixed step inside a physics step.
    static double DeltaTime();
    static double UnscaledDeltaTime();
    // Scaled seconds since the host began (the fixed clock inside a physics step).
    static double ScaledTime();
    static double UnscaledTime();
    // Headless, equal to UnscaledTime; in real-time mode, the wall clock since the host began.
    static double RealtimeSinceStartup();
    static double FixedDeltaTime();
    static int64_t FrameCount();
    static double TimeScale();
    static void SetTimeScale(double scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace platform

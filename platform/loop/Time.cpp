/*
 * Forwards static clock calls to the host that is current at the moment of the call, keeping no
 * time of its own. The getters look the host up through a pointer that may be null and then answer
 * with a neutral value, while the two setters go through Host::Current.
 */
#include "platform/loop/Time.h"

#include "platform/loop/Host.h"

namespace platform {

double Time::DeltaTime() {
    const Host* host = Host::TryCurrent();
    return host ? host->DeltaTime() : 0;
}

double Time::UnscaledDeltaTime() {
    const Host* host = Host::TryCurrent();
    return host ? host->UnscaledDeltaTime() : 0;
}

double Time::ScaledTime() {
    const Host* host = Host::TryCurrent();
    return host ? host->ScaledTime() : 0;
}

double Time::UnscaledTime() {
    const Host* host = Host::TryCurrent();
    return host ? host->UnscaledTime() : 0;
}

double Time::RealtimeSinceStartup() {
    const Host* host = Host::TryCurrent();
    return host ? host->RealtimeSinceStartup() : 0;
}

double Time::FixedDeltaTime() {
    const Host* host = Host::TryCurrent();
    return host ? host->FixedDeltaTime() : Host::kDefaultFixedDeltaTime;
}

int64_t Time::FrameCount() {
    const Host* host = Host::TryCurrent();
    return host ? host->FrameCount() : 0;
}

// The fallback is 1, not 0, so scaling a step by it without a host leaves the step unchanged.
double Time::TimeScale() {
    const Host* host = Host::TryCurrent();
    return host ? host->TimeScale() : 1;
}

void Time::SetTimeScale(double scale) {
    Host::Current().SetTimeScale(scale);
}

int Time::TargetFrameRate() {
    const Host* host = Host::TryCurrent();
    return host ? host->TargetFrameRate() : -1;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    Host::Current().SetTargetFrameRate(framesPerSecond);
}

}  // namespace platform

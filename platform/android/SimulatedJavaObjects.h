#pragma once
// The Java objects the simulated layer hands out besides its channel class: the engine's player class
// (JavaBridge::kPlayerClass) with its static field "currentActivity", the activity, whose system service "vibrator" is
// the device's vibrator (null when the device profile says it has none), and that vibrator, which takes "vibrate"
// with one duration or with a pattern and a repeat index. Each vibration writes one line to the run's log, so a run
// shows what a player would have felt. Anything else fails as JNI would.

#include <cstdint>
#include <string_view>

#include "platform/android/DeviceProfile.h"
#include "platform/android/JavaValue.h"

namespace platform {

class SimulatedJavaObjects {
public:
    static constexpr std::string_view kActivityClass = "android.app.Activity";
    static constexpr std::string_view kVibratorClass = "android.os.Vibrator";
    static constexpr int64_t kActivityId = 1;
    static constexpr int64_t kVibratorId = 2;

    // The profile is read at each call, so a change takes effect at once.
    explicit SimulatedJavaObjects(const DeviceProfile& profile) : _profile(profile) {}

    static bool IsObjectClass(std::string_view className);
    // Throws JavaException for a class or field that does not exist.
    JavaValue GetStaticField(std::string_view className, std::string_view field) const;
    // Throws JavaException for a null or unknown object, an unknown method, arguments that match none of its
    // signatures, or another result type than the method gives.
    JavaValue CallObject(const JavaValue& object, std::string_view method, const JavaArgs& args, JavaType result) const;

private:
    JavaValue CallActivity(std::string_view method, const JavaArgs& args, JavaType result) const;
    JavaValue CallVibrator(std::string_view method, const JavaArgs& args, JavaType result) const;

    const DeviceProfile& _profile;
};

}  // namespace platform

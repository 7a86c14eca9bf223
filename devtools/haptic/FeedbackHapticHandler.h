#pragma once
// Turns a named kind of haptic feedback into a vibration of the phone: the Android system vibrator, reached through
// the Java bridge (the player class's current activity, then its system service "vibrator"). The generator steps
// meant for the other mobile platform are empty and only write log lines while `Debug` is set.
//
// `canHaptic` is the one switch: at the first use in a run it takes the settings' stored haptic preference
// ("HapticEnabled" in the data cache, on when nothing is stored); the settings toggle sets it, and `SetCanHaptic`
// sets it for the run without storing anything. While it is off nothing logs and nothing vibrates.
//
// The activity and the vibrator are looked up at the first vibration that needs them. Without them (no bridge, no
// activity, a device without vibrator) a vibration does nothing, one warning per run says so, and the look-up is
// tried again next time. Main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "devtools/haptic/FeedbackHapticType.h"

namespace Orvane::Services::GameTools::FeedbackHaptic {

class FeedbackHapticHandler {
public:
    // The settings toggle's stored preference, in the data cache.
    static constexpr std::string_view kHapticEnabledKey = "HapticEnabled";

    static bool canHaptic;
    // When set, every generator step writes a log line.
    static bool Debug;

    static bool IsSupportedForPlateform() { return true; }

    static void Trigger(FeedbackHapticType feedbackHapticType);
    static void SetCanHaptic(bool haptic);
    // Instantiates the generators of the types 0 to 4, once per run.
    static void Init();

    static void InstantiateFeedbackGenerator(FeedbackHapticType id);
    static void PrepareFeedbackGenerator(FeedbackHapticType id);
    static void ReleaseFeedbackGenerator(FeedbackHapticType id);
    static void TriggerFeedbackGenerator(FeedbackHapticType id, bool advanced);
    // The vibration of the type, while the switch is on.
    static void HandleAndroidVibration(FeedbackHapticType id);

    static void AndroidVibrate(int64_t milliseconds);
    // Android's form: wait, on, off, on, ...; played once.
    static void AndroidVibrate(const std::vector<int64_t>& pattern);
};

}  // namespace Orvane::Services::GameTools::FeedbackHaptic

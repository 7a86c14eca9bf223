/*
 * Measures the screen once per host and keeps the answer in a file-level record stamped with that
 * host's id. Under another host the stamp no longer matches, so the next query measures again and
 * no reset call is needed.
 */
#include "core/scene/DeviceDetector.h"

#include <cmath>
#include <cstdint>

#include "platform/device/Screen.h"
#include "platform/loop/Host.h"

namespace Orvane::Tools {

namespace {

struct Detected {
    uint64_t runId = 0;
    DeviceDetector::DEVICE_TYPE type = DeviceDetector::DEVICE_TYPE::UNKNOWN;
};

Detected s_detected;

}  // namespace

DeviceDetector::DEVICE_TYPE DeviceDetector::Classify(int width, int height, float dpi) {
    // Written as a negation so that a NaN density also answers UNKNOWN.
    if (!(dpi > 0.0f)) return DEVICE_TYPE::UNKNOWN;
    const double inchesWide = width / static_cast<double>(dpi);
    const double inchesHigh = height / static_cast<double>(dpi);
    const double diagonal = std::sqrt(inchesWide * inchesWide + inchesHigh * inchesHigh);
    // 1600 x 2560 pixels at 320 dpi are 5 x 8 inches, a diagonal of about 9.43: TABLET. Exactly
    // 6.5 is still PHONE.
    return diagonal > kTabletDiagonalInches ? DEVICE_TYPE::TABLET : DEVICE_TYPE::PHONE;
}

DeviceDetector::DEVICE_TYPE DeviceDetector::active_device() {
    return s_detected.runId == platform::Host::CurrentId() ? s_detected.type : DEVICE_TYPE::UNKNOWN;
}

DeviceDetector::DEVICE_TYPE DeviceDetector::GetAndroidDeviceType() {
    const DEVICE_TYPE kept = active_device();
    if (kept != DEVICE_TYPE::UNKNOWN) return kept;
    const DEVICE_TYPE type = Classify(platform::Screen::Width(), platform::Screen::Height(), platform::Screen::Dpi());
    if (type != DEVICE_TYPE::UNKNOWN) s_detected = {platform::Host::CurrentId(), type};
    return type;
}

}  // namespace Orvane::Tools

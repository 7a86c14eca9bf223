#pragma once
// Tells a phone from a tablet by the screen's diagonal: above 6.5 inches is a tablet. The answer is kept for the rest
// of the run (one host). A screen whose density is unknown (0 or less) cannot be measured: it answers UNKNOWN and
// keeps nothing, so a later answer may still be measured.

namespace Orvane::Tools {

class DeviceDetector {
public:
    enum class DEVICE_TYPE { UNKNOWN = 0, PHONE = 1, TABLET = 2, ENGINE_EDITOR = 3 };

    static constexpr double kTabletDiagonalInches = 6.5;

    DeviceDetector() = delete;

    static DEVICE_TYPE GetAndroidDeviceType();
    static DEVICE_TYPE GetDeviceType() { return GetAndroidDeviceType(); }
    static DEVICE_TYPE GetDeviceTypeWithoutEditor() { return GetAndroidDeviceType(); }
    // The type kept for this run, UNKNOWN before the first detection.
    static DEVICE_TYPE active_device();

    // The measurement itself: a screen of that size in pixels and that density.
    static DEVICE_TYPE Classify(int width, int height, float dpi);
};

}  // namespace Orvane::Tools

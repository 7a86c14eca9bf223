/*
 * Reads size and density from the current device on each call, and from a default-built
 * DeviceSettings when there is none; nothing is kept between calls.
 */
#include "platform/device/Screen.h"

#include "platform/device/Device.h"

namespace platform {

int Screen::Width() {
    return Device::HasCurrent() ? Device::Current().ScreenWidth() : DeviceSettings{}.screenWidth;
}

int Screen::Height() {
    return Device::HasCurrent() ? Device::Current().ScreenHeight() : DeviceSettings{}.screenHeight;
}

float Screen::Dpi() {
    return Device::HasCurrent() ? Device::Current().Dpi() : DeviceSettings{}.dpi;
}

}  // namespace platform

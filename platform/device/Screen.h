#pragma once
// The screen as game code reads it: the current device's size in pixels and its density. Without a device (tools,
// tests that need none) the readings are those of the default device settings, so screen maths never divides by 0.

namespace platform {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
};

}  // namespace platform

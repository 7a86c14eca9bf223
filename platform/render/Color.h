#pragma once
// A colour as the engine's materials, pixels and widgets take it: red, green, blue and alpha as floats, normally in
// [0, 1] (values above 1 are allowed for high-dynamic-range colours). A default Color is transparent black.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    // One 8-bit channel from a float one: clamped to [0, 1], then rounded.
    static uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    }
    static constexpr float FromByte(uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform

#pragma once
// A colour as four floats (red, green, blue, alpha), each 0-1 in ordinary use; values outside that range are kept,
// as lighting and tinting maths produce them. Default-constructed it is transparent black (0, 0, 0, 0).

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    // One 8-bit channel of a pixel from a float one: clamped to [0, 1], then rounded; and back.
    static uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    }
    static constexpr float FromByte(uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform

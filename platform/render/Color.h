#pragma once
// A colour as four floats (red, green, blue, alpha), each 0-1 in ordinary use; values outside that range are kept,
// as lighting and tinting maths produce them. Default-constructed it is transparent black (0, 0, 0, 0).

namespace platform {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform

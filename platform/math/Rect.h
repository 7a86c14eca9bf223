#pragma once
// An axis-aligned rectangle by its corner and size, as sprites, texture reads and viewports give them. In texture
// pixels the corner is the bottom-left one (y grows upward), the engine's convention.

namespace platform {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    // Bounds included at the minimum, excluded at the maximum.
    constexpr bool Contains(float px, float py) const { return px >= x && px < XMax() && py >= y && py < YMax(); }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform

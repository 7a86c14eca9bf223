#pragma once
// An axis-aligned rectangle: its lower-left corner and its size, in whatever units the holder uses (a rect
// transform's local units, texture coordinates, screen pixels).

#include <glm/vec2.hpp>

namespace platform {

template <class T>
class TypeBuilder;

struct Rect {
    static void Reflect(TypeBuilder<Rect>& type);

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The left and bottom edges are inside, the right and top edges outside, so that tiled rectangles never both
    // hold a point.
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform

#pragma once
// Where a UI element sits inside its parent's rectangle: anchors (fractions of the parent's rectangle), a pivot
// (fraction of its own), the anchored position (the pivot's offset from the anchors' reference point) and the size
// delta (its size minus the anchors' span). Position, rotation and scale stay on the object's Transform: the
// anchored position is read from and written to its local position, so moving the object moves the rectangle.
//
// Changing the anchors, pivot or size keeps the anchored position of the element and of every element below it, as
// the engine does when a parent resizes. Under a screen-space canvas, world units are screen pixels with the origin
// at the bottom left, so world corners are screen positions. An element whose parent has no RectTransform treats
// its parent as a zero-sized rectangle at the parent's origin.

#include <array>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;
class Canvas;

class RectTransform : public Component {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<RectTransform>& type);
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(SceneObject& object);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor);
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor);
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot);
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta);

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // With the local position's depth as z.
    glm::vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(glm::vec3 position);
    // The lower-left and upper-right corners' offsets from their anchors.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 offset);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 offset);

    // In local units, relative to the pivot.
    Rect GetRect() const;
    glm::vec2 Size() const;
    // Keeps the anchors: changes the size delta so that the size on that axis becomes `size`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent and places it `inset` units inside, with that size (the way
    // layout groups place their children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    // The same in world units (screen pixels under a screen-space canvas, which is brought up to the screen's size
    // first).
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // Whether the point, seen straight along the z axis, falls inside the rectangle (left and bottom edges inside,
    // right and top edges outside).
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // The parent's RectTransform (made when the parent is in a canvas's tree and has none yet), or null.
    RectTransform* ParentRect() const;
    // The nearest canvas on this object or above it, active or not.
    Canvas* GetCanvas() const;

private:
    friend class Canvas;

    // Where an anchored position of (0, 0) puts the pivot, in the parent's local units.
    glm::vec2 AnchorReference() const;
    glm::vec2 ParentSize() const;
    void WriteAnchoredPosition(glm::vec2 position);
    // Runs `change` and then gives this element and every element below it their anchored positions back.
    void KeepingAnchoredPositions(const std::function<void()>& change);

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace platform

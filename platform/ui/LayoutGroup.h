#pragma once
// Base of the layout groups: they place and size the RectTransforms of their active children (those without a
// LayoutElement that ignores layout) inside their own rectangle less the padding. A laid-out child is anchored to
// its parent's top-left corner, as in the engine.
//
// When: every enabled layout group lays out once a frame after the behaviours' OnAfterFrame (a group inside
// another group's children is laid out by the outer one, after it), and LayoutNow does it at once.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

template <class T>
class TypeBuilder;
struct Padding {
    static void Reflect(TypeBuilder<Padding>& type);

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<LayoutGroup>& type);
    // After the game's own OnAfterFrame, which may have moved or added children.
    static constexpr int ExecutionOrder = 1000;

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    // Lays out this group's children, then every enabled layout group below them (outer ones first).
    void LayoutNow();

    RectTransform& GetRectTransform() const { return RectTransform::Of(Object()); }

protected:
    void OnAfterFrame() override;

    virtual void Arrange() = 0;

    std::vector<RectTransform*> LayoutChildren() const;
    // 0 for left or upper, 0.5 for centre, 1 for right or lower.
    float AlignmentOnAxis(int axis) const;
    // Where content `requiredSpace` long (without padding) starts on the axis, from the left or top edge.
    float StartOffset(int axis, float requiredSpace) const;
    // Places the child `position` units from the parent's left (axis 0) or top (axis 1) edge, with that size...
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    // ...or keeping its own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace platform

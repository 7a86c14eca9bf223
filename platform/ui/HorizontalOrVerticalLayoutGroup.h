#pragma once
// Children in one row (horizontal) or one column (vertical, from the top), `spacing` apart. Rules, per axis:
// - A child's sizes: with "control child size" on that axis, minimum and preferred from its LayoutElement (0 when
//   unset) and flexible from it too; without, minimum = preferred = its current size and flexible 0. "Force
//   expand" on that axis makes the flexible size at least 1.
// - Along the row: when the preferred sizes fit, each child gets its preferred size plus a share of the surplus in
//   proportion to its flexible size; with no flexible child the row is placed by the child alignment instead. When
//   they do not fit, sizes shrink from preferred toward minimum.
// - Across the row: a flexible child spans the inner size; another keeps its preferred size (at most the inner
//   size), placed by the child alignment.
// - A child whose size is not controlled keeps its size and sits in its slot by the child alignment.
// Defaults: control off, force expand on, spacing 0.

#include "platform/ui/LayoutGroup.h"

namespace platform {

template <class T>
class TypeBuilder;
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { _childControlWidth = value; }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { _childControlHeight = value; }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { _childForceExpandWidth = value; }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { _childForceExpandHeight = value; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

    void Arrange() override;

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    void ArrangeAlong(const std::vector<RectTransform*>& children, int axis);
    void ArrangeAcross(const std::vector<RectTransform*>& children, int axis);

    bool _vertical;
    float _spacing = 0;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

}  // namespace platform

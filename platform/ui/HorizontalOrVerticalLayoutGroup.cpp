/*
 * Arranges children in a line, handling each axis on its own. Arrange passes the line's axis to
 * ArrangeAlong, which shares the length out among all children, and the other axis to
 * ArrangeAcross, which fits each child alone. Both get their minimum, preferred and flexible sizes
 * from SizesOf, whose results always have preferred at or above minimum. Axis 0 is width and axis
 * 1 is height throughout.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/reflect/Reflect.h"
#include "platform/ui/LayoutElement.h"

namespace platform {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child,
                                                                                     int axis) const {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool expand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    ChildSizes sizes{};
    if (control) {
        const LayoutElement* element = child.Object().GetComponent<LayoutElement>();
        // A disabled layout element counts as none, so the child's sizes fall back to 0.
        if (element && !element->IsEnabled()) element = nullptr;
        sizes.min = element ? std::max(element->Min(axis), 0.0f) : 0.0f;
        // Preferred is raised to the minimum, because the shrink step and the clamp in
        // ArrangeAcross both need that order.
        sizes.preferred = std::max(sizes.min, element ? element->Preferred(axis) : 0.0f);
        sizes.flexible = element ? std::max(element->Flexible(axis), 0.0f) : 0.0f;
    } else {
        sizes.min = sizes.preferred = child.Size()[axis];
        sizes.flexible = 0;
    }
    // Applies to uncontrolled children too: their slot grows while they keep their own size.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int along = _vertical ? 1 : 0;
    ArrangeAlong(children, along);
    ArrangeAcross(children, 1 - along);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(const std::vector<RectTransform*>& children, int axis) {
    // Besides saving work, this keeps the unsigned size() - 1 below from wrapping around.
    if (children.empty()) return;
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const Padding& padding = GetPadding();
    const float paddingTotal = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float spacingTotal = _spacing * static_cast<float>(children.size() - 1);

    std::vector<ChildSizes> sizes;
    float totalMin = 0;
    float totalPreferred = 0;
    float totalFlexible = 0;
    for (const RectTransform* child : children) {
        sizes.push_back(SizesOf(*child, axis));
        totalMin += sizes.back().min;
        totalPreferred += sizes.back().preferred;
        totalFlexible += sizes.back().flexible;
    }

    const float available = GetRectTransform().Size()[axis] - paddingTotal - spacingTotal;
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float perFlexible = 0;
    // Flexible sizes share only what is left above the preferred total. With 300 available, two
    // children preferring 100 each and flexible sizes 1 and 3, each unit is worth 100 / 4 = 25, so
    // the slots are 125 and 175.
    const float surplus = available - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0) {
            // Alignment moves the row as a whole only here; with a flexible child the slots fill
            // the length, and a row that does not fit starts at the padding.
            position = StartOffset(axis, totalPreferred + spacingTotal);
        } else {
            perFlexible = surplus / totalFlexible;
        }
    }
    // 1 means preferred sizes, 0 means minimum sizes. With 150 available, total minimum 100 and
    // total preferred 200 it is 0.5, halfway between. Below the total minimum it stays 0 and the
    // row runs past the inner size. Equal totals skip the division by zero; minimum and preferred
    // then match for each child, so the factor has no effect.
    float shrink = 1;
    if (totalPreferred != totalMin)
        shrink = std::clamp((available - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);

    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const float slot = glm::mix(sizes[i].min, sizes[i].preferred, shrink) + sizes[i].flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(child, axis, position, slot);
        } else {
            // Only the position changes: a child of 100 in a slot of 150 moves by 25 when the
            // alignment factor is 0.5.
            const float inSlot = (slot - child.Size()[axis]) * AlignmentOnAxis(axis);
            SetChildAlongAxis(child, axis, position + inSlot);
        }
        position += slot + _spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(const std::vector<RectTransform*>& children, int axis) {
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const Padding& padding = GetPadding();
    const float size = GetRectTransform().Size()[axis];
    const float inner = size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        // With inner size 80 and minimum 0, a child that is not flexible gets 50 if it prefers 50,
        // and 80 if it prefers 120. The minimum wins over the inner size, so an uncontrolled child
        // larger than the space still gets its full size. Taking the larger of size and minimum
        // keeps the upper bound from falling below the lower one, as std::clamp requires.
        const float required =
            std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(size, sizes.min) : sizes.preferred);
        const float start = StartOffset(axis, required);
        if (control) {
            SetChildAlongAxis(*child, axis, start, required);
        } else {
            const float inCell = (required - child->Size()[axis]) * AlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, start + inCell);
        }
    }
}

// The direction is not listed, since the derived class fixes it through the constructor.
void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::_spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight);
}

}  // namespace platform

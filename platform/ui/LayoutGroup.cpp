/*
 * Runs the layout pass shared by the layout groups: the outermost enabled group arranges its own
 * children, then the walk below it calls the nested groups. A derived class supplies Arrange, for
 * which LayoutChildren, StartOffset and SetChildAlongAxis are the tools.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/LayoutElement.h"

namespace platform {
namespace {

void LayOutBelow(const SceneObject& object) {
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.IsActiveInHierarchy() || child.IsDestroyPending()) continue;
        bool laidOut = false;
        for (LayoutGroup* group : child.GetComponents<LayoutGroup>()) {
            if (!group->IsEnabled()) continue;
            group->LayoutNow();
            laidOut = true;
        }
        // A group's LayoutNow already walks everything below it; going down here too would lay the
        // same objects out twice.
        if (!laidOut) LayOutBelow(child);
    }
}

}  // namespace

void LayoutGroup::LayoutNow() {
    // Comes first because it can resize the children, and nested groups measure their space from
    // those sizes.
    Arrange();
    LayOutBelow(Object());
}

void LayoutGroup::OnAfterFrame() {
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        for (const LayoutGroup* group : above->GetComponents<LayoutGroup>()) {
            if (group->IsActiveAndEnabled()) return;  // the outer group lays this one out
        }
    }
    LayoutNow();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const SceneObject& object = Object();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActiveInHierarchy() || child.IsDestroyPending()) continue;
        const LayoutElement* element = child.GetComponent<LayoutElement>();
        // A disabled LayoutElement has no say, so its child stays in the layout.
        if (element && element->IsEnabled() && element->IgnoreLayout()) continue;
        children.push_back(&RectTransform::Of(child));
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(_childAlignment);
    // Anchors run row by row, three to a row: value 5 is column 2 and row 1, giving 1 across and
    // 0.5 down.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = GetRectTransform().Size()[axis];
    // Width 200, padding 10 on each side and content 100 leave 80; centred, the content starts at
    // 10 + 40 = 50. Content that is too long gives a negative surplus, so right-aligned content
    // runs over on the left.
    const float surplus = available - (requiredSpace + padding);
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // The size is read before the call pulls both anchors to one edge, so a stretched child keeps
    // the size it had.
    SetChildAlongAxis(child, axis, position, child.Size()[axis]);
}

void Padding::Reflect(TypeBuilder<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::_padding).Field("childAlignment", &LayoutGroup::_childAlignment);
}

}  // namespace platform

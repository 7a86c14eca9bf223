/*
 * Places a rectangle relative to its parent's. The anchors, pivot and size delta are stored here,
 * but the position lives in the Transform; the anchored position is that local position less
 * AnchorReference. The reference depends on the parent's size, so changes to anchors, pivot or
 * size go through KeepingAnchoredPositions, which rewrites the local positions of the rectangles
 * below as well. Sizes are worked out on demand up the chain of parents.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

int Index(RectTransform::Axis axis) {
    return static_cast<int>(axis);
}

// This rectangle and every rectangle below it through unbroken chains of rectangles, parents first.
void CollectSubtree(RectTransform& rect, std::vector<RectTransform*>& found) {
    found.push_back(&rect);
    const SceneObject& object = rect.Object();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (RectTransform* child = object.Child(i).GetComponent<RectTransform>()) CollectSubtree(*child, found);
    }
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

void RectTransform::KeepingAnchoredPositions(const std::function<void()>& change) {
    // Stretched children change size with this rectangle, so references can move at every level
    // below. The anchored positions are read before the change, because afterwards they would come
    // out of the new references.
    std::vector<RectTransform*> rects;
    CollectSubtree(*this, rects);
    std::vector<glm::vec2> positions;
    positions.reserve(rects.size());
    for (RectTransform* rect : rects) positions.push_back(rect->AnchoredPosition());
    change();
    for (size_t i = 0; i < rects.size(); ++i) rects[i]->WriteAnchoredPosition(positions[i]);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    KeepingAnchoredPositions([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    KeepingAnchoredPositions([&] { _anchorMax = anchor; });
}

// The rectangle moves while the anchored position stays: with both anchors at one point and a
// width of 100, going from pivot x 0 to 1 moves it 100 to the left.
void RectTransform::SetPivot(glm::vec2 pivot) {
    KeepingAnchoredPositions([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    KeepingAnchoredPositions([&] { _sizeDelta = sizeDelta; });
}

// Can add a RectTransform to the parent, so even reading a size may change the scene.
RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Object().Parent();
    if (!parent) return nullptr;
    if (RectTransform* rect = parent->GetComponent<RectTransform>()) return rect;
    // Everything in a canvas's tree is a UI object with a rectangle, even before anything asked for it (a scene file
    // may list only a canvas, or only an image), so that children are placed against their parent's real size.
    if (parent->GetComponentInParent<Canvas>(true)) return &RectTransform::Of(*parent);
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return Object().GetComponentInParent<Canvas>(true);
}

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() : glm::vec2(0.0f);
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return glm::vec2(0.0f);
    const glm::vec2 parentSize = parent->Size();
    // The pivot picks the point between the anchors, which is then measured from the parent's
    // pivot, where local positions start. Anchors at 0 in a 200 by 100 parent with pivot 0.5 give
    // (-100, -50).
    const glm::vec2 anchor = glm::mix(_anchorMin, _anchorMax, _pivot);
    return parentSize * (anchor - parent->_pivot);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(GetTransform().LocalPosition()) - AnchorReference();
}

void RectTransform::WriteAnchoredPosition(glm::vec2 position) {
    Transform& transform = GetTransform();
    const glm::vec2 local = position + AnchorReference();
    const glm::vec3 current = transform.LocalPosition();
    // Skips the write when nothing moved, and keeps z, which anchors do not touch.
    if (current.x != local.x || current.y != local.y) transform.SetLocalPosition(glm::vec3(local, current.z));
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    WriteAnchoredPosition(position);
}

glm::vec3 RectTransform::AnchoredPosition3D() const {
    return glm::vec3(AnchoredPosition(), GetTransform().LocalPosition().z);
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 position) {
    GetTransform().SetLocalPosition(glm::vec3(glm::vec2(position) + AnchorReference(), position.z));
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMin();
    // Keeps the upper right corner in place. Pivot 0.5, size 100 and position 0 span -50 to 50; an
    // offset of -30 is a change of 20, giving position 10 and size 80, so -30 to 50.
    const glm::vec2 position = AnchoredPosition() + change * (glm::vec2(1.0f) - _pivot);
    SetSizeDelta(_sizeDelta - change);
    WriteAnchoredPosition(position);
}

glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMax();
    // The mirror case, with the lower left corner in place: at pivot 0 the position stays and only
    // the size changes.
    const glm::vec2 position = AnchoredPosition() + change * _pivot;
    SetSizeDelta(_sizeDelta + change);
    WriteAnchoredPosition(position);
}

glm::vec2 RectTransform::Size() const {
    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180. With no parent
    // rectangle, or with the anchors together, the size delta is the size.
    return ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::GetRect() const {
    const glm::vec2 size = Size();
    return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    glm::vec2 sizeDelta = _sizeDelta;
    // Solves Size for the size delta: 150 in a parent 200 wide with anchors 0.25 and 0.75 needs
    // 150 - 100 = 50.
    sizeDelta[i] = size - ParentSize()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    glm::vec2 anchorMin = _anchorMin;
    glm::vec2 anchorMax = _anchorMax;
    anchorMin[i] = anchor;
    anchorMax[i] = anchor;
    glm::vec2 sizeDelta = _sizeDelta;
    sizeDelta[i] = size;
    glm::vec2 position = AnchoredPosition();
    // Inset 10, size 40 and pivot 0.5 give 30 from the left edge, or -30 from the right, where
    // inward is negative.
    position[i] = end ? -inset - size * (1.0f - _pivot[i]) : inset + size * _pivot[i];
    KeepingAnchoredPositions([&] {
        _anchorMin = anchorMin;
        _anchorMax = anchorMax;
        _sizeDelta = sizeDelta;
    });
    // Must follow the block above, which puts the old anchored position back.
    WriteAnchoredPosition(position);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect rect = GetRect();
    // Goes from lower left by upper left and upper right to lower right; WorldCentre in
    // PageScrollView.cpp relies on 0 and 2 being opposite.
    return {glm::vec3(rect.x, rect.y, 0.0f), glm::vec3(rect.x, rect.y + rect.height, 0.0f),
            glm::vec3(rect.x + rect.width, rect.y + rect.height, 0.0f), glm::vec3(rect.x + rect.width, rect.y, 0.0f)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    // Synced first, so that the size and the matrix below are both read afterwards.
    if (Canvas* canvas = GetCanvas()) canvas->RootCanvas().SyncToScreen();
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    const glm::mat4 world = GetTransform().LocalToWorldMatrix();
    for (glm::vec3& corner : corners) corner = glm::vec3(world * glm::vec4(corner, 1.0f));
    return corners;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    // Solve world.xy = M * (u, v, 0, 1) for the local point (u, v): the view looks straight down the z axis.
    const glm::mat4 world = GetTransform().LocalToWorldMatrix();
    const glm::vec2 axisU(world[0]);
    const glm::vec2 axisV(world[1]);
    const glm::vec2 origin(world[3]);
    const float determinant = axisU.x * axisV.y - axisV.x * axisU.y;
    // A rectangle flattened or seen edge-on has no single local point to solve for, and the
    // division below needs a determinant that is not zero.
    if (std::abs(determinant) < 1e-12f) return false;
    const glm::vec2 d = screenPoint - origin;
    // Cramer's rule: scale 2, origin (100, 100) and point (120, 110) give a determinant of 4 and
    // the local point (10, 5).
    const glm::vec2 local((d.x * axisV.y - axisV.x * d.y) / determinant, (axisU.x * d.y - d.x * axisU.y) / determinant);
    // Left and bottom edges inside, right and top edges outside, so that rectangles side by side never share a point.
    const Rect rect = GetRect();
    return local.x >= rect.x && local.x < rect.x + rect.width && local.y >= rect.y && local.y < rect.y + rect.height;
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& type) {
    // Through the setters, which keep the anchored position: a file's values hold in whatever order it lists them.
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::RectTransform);

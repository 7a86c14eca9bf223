/*
 * Measures the content against the viewport to get a 0-1 position per axis, and moves the
 * content's transform to set one. Both directions read the rectangles afresh in the viewport's
 * local units, so no stored position can drift from the transforms. Listeners run only when
 * MoveAxis reports a real move.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "platform/reflect/Reflect.h"

namespace platform {
namespace {

// A nudge smaller than this leaves the content where it is, so reading and writing back the position is stable.
constexpr float kMinimumMove = 0.01f;

}  // namespace

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    return RectTransform::Of(Object());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect rect = Viewport().GetRect();
    return Bounds{glm::vec2(rect.x, rect.y), glm::vec2(rect.width, rect.height)};
}

// Needs content to be set; callers check first. Boxing all four corners in the viewport's space
// keeps the extent right for scaled or rotated content.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = _content.Get();
    const glm::mat4 toView = Viewport().GetTransform().WorldToLocalMatrix();
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        const glm::vec2 local(toView * glm::vec4(corner, 1.0f));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return Bounds{low, high - low};
}

float ScrollRect::AxisPosition(int axis) const {
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    const float hidden = content.size[axis] - view.size[axis];
    if (hidden <= 1e-4f) return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    // Content 300 wide starting at -50 in a view 100 wide starting at 0 hides 200, giving 50 / 200
    // = 0.25.
    return (view.min[axis] - content.min[axis]) / hidden;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    if (!_content) return glm::vec2(0.0f);
    return glm::vec2(AxisPosition(0), AxisPosition(1));
}

bool ScrollRect::MoveAxis(int axis, float value) {
    RectTransform* content = _content.Get();
    // NaN would pass through the clamp and end up in the transform.
    if (!content || std::isnan(value)) return false;
    if ((axis == 0 && !_horizontal) || (axis == 1 && !_vertical)) return false;
    if (_movementType != MovementType::Unrestricted) value = std::clamp(value, 0.0f, 1.0f);
    const Bounds bounds = ContentBounds();
    const Bounds view = ViewBounds();
    const float hidden = bounds.size[axis] - view.size[axis];
    // The inverse of AxisPosition: 0.25 with 200 hidden wants the content's minimum at -50. For
    // smaller content hidden is negative, so 1 still lines up the upper edges.
    const float wantedMin = view.min[axis] - value * hidden;
    const float shift = wantedMin - bounds.min[axis];
    if (std::abs(shift) <= kMinimumMove) return false;
    glm::vec3 delta(0.0f);
    delta[axis] = shift;
    Transform& viewTransform = Viewport().GetTransform();
    Transform& moved = content->GetTransform();
    // The shift is in the viewport's units and has to become a world vector before it is added.
    moved.SetPosition(moved.Position() + viewTransform.TransformVector(delta));
    _velocity[axis] = 0.0f;
    return true;
}

void ScrollRect::SetAxis(int axis, float value) {
    if (MoveAxis(axis, value)) onValueChanged.Invoke(Name(), NormalizedPosition());
}

// Moves both axes before notifying, so listeners run at most once and see the final position.
void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    const bool movedX = MoveAxis(0, position.x);
    const bool movedY = MoveAxis(1, position.y);
    if (movedX || movedY) onValueChanged.Invoke(Name(), NormalizedPosition());
}

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::_content)
        .Field("viewport", &ScrollRect::_viewport)
        .Field("horizontal", &ScrollRect::_horizontal)
        .Field("vertical", &ScrollRect::_vertical)
        .Field("movementType", &ScrollRect::_movementType)
        .Field("velocity", &ScrollRect::_velocity);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::ScrollRect);

/*
 * Holds a capsule's unscaled radius, height and axis, and works out its scaled size on request.
 * The constructor and setters share the same checks, which throw before anything is stored.
 * Setters call ShapeChanged only when the value differs, and SizeFor caches nothing.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

float Checked(float value, const char* what) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0) || !std::isfinite(value)) throw std::invalid_argument(what);
    return value;
}

CapsuleCollider::Axis CheckedAxis(CapsuleCollider::Axis axis) {
    const int index = static_cast<int>(axis);
    if (index < 0 || index > 2) throw std::invalid_argument("a capsule lies along x, y or z");
    return axis;
}

}  // namespace

CapsuleCollider::CapsuleCollider(float radius, float height, Axis direction, const glm::vec3& center)
    : _radius(Checked(radius, "a capsule radius is 0 or more")),
      _height(Checked(height, "a capsule height is 0 or more")),
      _direction(CheckedAxis(direction)) {
    SetCenter(center);
}

void CapsuleCollider::SetRadius(float radius) {
    Checked(radius, "a capsule radius is 0 or more");
    if (_radius == radius) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    Checked(height, "a capsule height is 0 or more");
    if (_height == height) return;
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    CheckedAxis(direction);
    if (_direction == direction) return;
    _direction = direction;
    ShapeChanged();
}

ShapeSize CapsuleCollider::SizeFor(const glm::vec3& scale) const {
    const int axis = static_cast<int>(_direction);
    float across = 0;
    // The larger cross scale wins, keeping the section round: axis y with scale (2, 3, 1) gives 2.
    for (int i = 0; i < 3; ++i) {
        if (i != axis) across = std::max(across, scale[i]);
    }
    ShapeSize size;
    size.kind = ShapeKind::Capsule;
    size.axis = axis;
    size.radius = _radius * across;
    // Height includes both caps: at scale 1, height 2 and radius 0.5 leave 0.5; height 0.6 would
    // give -0.2, so it becomes 0, a sphere.
    size.halfSegment = std::max(0.0f, _height * scale[axis] * 0.5f - size.radius);
    return size;
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::CapsuleCollider);

/*
 * Keeps a sphere's radius before scaling, reports changes through ShapeChanged and works out the
 * scaled size on request.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

SphereCollider::SphereCollider(float radius, const glm::vec3& center) {
    // Going through the setter makes the constructor throw on a bad radius too.
    SetRadius(radius);
    SetCenter(center);
}

void SphereCollider::SetRadius(float radius) {
    if (!(radius >= 0) || !std::isfinite(radius)) throw std::invalid_argument("a sphere radius is 0 or more");
    if (_radius == radius) return;
    _radius = radius;
    ShapeChanged();
}

ShapeSize SphereCollider::SizeFor(const glm::vec3& scale) const {
    ShapeSize size;
    size.kind = ShapeKind::Sphere;
    // A radius of 0.5 under scale (1, 3, 2) becomes 1.5.
    size.radius = _radius * std::max({scale.x, scale.y, scale.z});
    return size;
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::SphereCollider);

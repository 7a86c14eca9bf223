/*
 * Turns a box's edge lengths into the half extents its shape is built from, and reports a changed
 * size.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : _size(size) {
    SetCenter(center);
}

void BoxCollider::SetSize(const glm::vec3& size) {
    // An equal size returns early and causes no rebuild.
    if (_size == size) return;
    _size = size;
    ShapeChanged();
}

ShapeSize BoxCollider::SizeFor(const glm::vec3& scale) const {
    ShapeSize size;
    size.kind = ShapeKind::Box;
    // An edge of -2 at scale 3 gives a half extent of 3.
    size.halfExtents = glm::abs(_size) * scale * 0.5f;
    return size;
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::BoxCollider);

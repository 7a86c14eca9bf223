/*
 * Turns local position, rotation and scale into world values and back, keeping the results in a
 * cache on each transform. World matrices and rotations are read through Cached(), which brings
 * the parent's cache up to date first and recomputes only when something it was made from has
 * changed. The world setters convert into the parent's space, store local values and end in
 * Touch(); a local change without it would leave stale caches in use.
 */
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/SceneObject.h"

namespace platform {

Transform* Transform::Parent() const {
    SceneObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

const Transform::WorldCache& Transform::Cached() const {
    const uint64_t lastChange = s_lastChange.load(std::memory_order_relaxed);
    if (_world.checkedAt == lastChange) return _world;
    const Transform* parent = Parent();
    const WorldCache* above = parent ? &parent->Cached() : nullptr;
    const uint64_t parentVersion = above ? above->version : 0;
    // The parent's cache was refreshed just above, so a change anywhere up the chain shows here.
    // If the parent went from version 7 to 12, this cache still holds 7, fails the test and is
    // rebuilt; its own new version then does the same to its children.
    if (_world.version != 0 && _world.localVersion == _localVersion && _world.parent == parent &&
        _world.parentVersion == parentVersion) {
        _world.checkedAt = lastChange;
        return _world;
    }
    _world.matrix = above ? above->matrix * LocalMatrix() : LocalMatrix();
    _world.rotation = above ? above->rotation * _localRotation : _localRotation;
    _world.version = NextProcessSerial();
    _world.localVersion = _localVersion;
    _world.parent = parent;
    _world.parentVersion = parentVersion;
    _world.hasInverse = false;
    _world.checkedAt = lastChange;
    return _world;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    // Must come first: a rebuild in Cached() resets hasInverse, so an inverse of the old matrix is
    // not returned.
    const WorldCache& world = Cached();
    if (!world.hasInverse) {
        _world.inverse = glm::inverse(world.matrix);
        _world.hasInverse = true;
    }
    return _world.inverse;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? glm::vec3(parent->Cached().matrix * glm::vec4(_localPosition, 1.0f)) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    _localPosition = parent ? glm::vec3(parent->WorldToLocalMatrix() * glm::vec4(position, 1.0f)) : position;
    Touch();
}

glm::quat Transform::Rotation() const {
    return Cached().rotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    _localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    Touch();
}

glm::vec3 Transform::LossyScale() const {
    const glm::mat3 linear(LocalToWorldMatrix());
    // For a unit rotation the transpose is the inverse, which leaves scale on the diagonal with
    // its sign. A scale of -3 under a parent scaled by 2, both unrotated, gives -6.
    const glm::mat3 unrotated = glm::transpose(glm::mat3_cast(Rotation())) * linear;
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
    // In Self space the delta is turned but not scaled, so (0, 0, 1) moves one world unit whatever
    // the object's scale.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    const glm::quat turn = Orientation::FromEuler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 forward = target - Position();
    // A target at the object's own position gives no direction to face, so the rotation stays as
    // it is.
    if (glm::length(forward) < 1e-6f) return;
    SetRotation(Orientation::LookRotation(forward, worldUp));
}

Transform::World Transform::CaptureWorld() const {
    return {Position(), Rotation(), glm::mat3(LocalToWorldMatrix())};
}

void Transform::RestoreWorld(const World& world) {
    const Transform* parent = Parent();
    glm::mat3 local = world.linear;
    if (parent) {
        const glm::mat4 parentWorld = parent->LocalToWorldMatrix();
        _localPosition = glm::vec3(glm::inverse(parentWorld) * glm::vec4(world.position, 1.0f));
        _localRotation = glm::normalize(glm::inverse(parent->Rotation()) * world.rotation);
        // Takes the parent's rotation and scale out. The diagonal read below is then the local
        // scale: world scale 6 under an unrotated parent scaled by 2 gives 3. Skew lies off the
        // diagonal and is dropped.
        local = glm::inverse(glm::mat3(parentWorld)) * world.linear;
    } else {
        _localPosition = world.position;
        _localRotation = glm::normalize(world.rotation);
    }
    const glm::mat3 unrotated = glm::transpose(glm::mat3_cast(_localRotation)) * local;
    _localScale = {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
    Touch();
}

}  // namespace platform

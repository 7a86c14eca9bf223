#pragma once
// What OnCollisionEnter receives: the other side of a new contact between two solid colliders, seen from the
// behaviour's side. Contact normals point from the other collider toward this one.

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    // The other side: its collider, the body it moves with (empty when static), and that body's object, or the
    // collider's own object when there is no body (so a child collider of a runner still names the runner).
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<SceneObject> object;
    // This side's collider (a child collider of a compound body names itself here).
    Ref<Collider> thisCollider;
    std::vector<ContactPoint> contacts;
    // The other side's linear velocity minus this side's, as they were before the step that made the contact.
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace platform

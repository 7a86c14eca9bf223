#pragma once
// What a ray cast met: where, facing which way, how far along the ray, and whose collider it was. The references
// read empty once their targets are destroyed, so a hit record may be kept and reused across frames.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

struct RaycastHit {
    glm::vec3 point{0.0f};
    // Unit normal of the surface at the point, facing the ray's origin side.
    glm::vec3 normal{0.0f};
    // From the ray's origin to the point.
    float distance = 0.0f;
    Ref<Collider> collider;
    // The body the collider moves with; empty for a static collider.
    Ref<Rigidbody> rigidbody;
    // The collider's own object (a child of the body's object for a compound body).
    Ref<SceneObject> object;
    // The layer of the collider's object at the time of the cast.
    int layer = 0;
};

}  // namespace platform

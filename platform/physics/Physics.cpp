/*
 * Forwards each static call to the world of the current host, looked up anew every time, so
 * nothing is cached here and a change of host takes effect at the next call.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggers triggers) {
    // Packs the two vectors into a Ray, so both overloads get the same normalising and the same
    // limits.
    return PhysicsWorld::Current().Raycast(Ray{origin, direction}, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                           QueryTriggers triggers) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers) {
    return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b);
}

glm::vec3 Physics::Gravity() {
    return PhysicsWorld::Current().Gravity();
}

void Physics::SetGravity(const glm::vec3& gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}

// Needed when a static collider was moved and a ray cast before the next step must see it in its
// new place.
void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

}  // namespace platform

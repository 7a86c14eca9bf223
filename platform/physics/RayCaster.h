#pragma once
// Ray casts over one BulletScene: Bullet's broadphase finds the colliders whose bounds the ray crosses, and each is
// then tested exactly (ShapeGeometry). Only colliders whose layer is in the mask count; a collider that contains the
// ray's origin is not hit; triggers count unless the query ignores them. Equal distances go to the collider that
// joined the world first, so the answer never depends on Bullet's tree. Internal to the physics folder.

#include <cstdint>
#include <optional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class BulletScene;

class RayCaster {
public:
    explicit RayCaster(BulletScene& scene) : _scene(scene) {}

    std::optional<RaycastHit> Closest(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers);
    // Every collider the ray enters, nearest first.
    std::vector<RaycastHit> All(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers);

private:
    BulletScene& _scene;
    // The walk's stack, kept between casts: Bullet's own broadphase ray test allocates one per cast.
    btAlignedObjectArray<const btDbvtNode*> _stack;
};

}  // namespace platform

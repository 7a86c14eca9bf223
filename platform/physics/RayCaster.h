#pragma once
// Ray casts over one BulletScene: Bullet's broadphase finds the colliders whose bounds the ray crosses, and each is
// then tested exactly (ShapeGeometry). Only colliders whose layer is in the mask count; a collider that contains the
// ray's origin is not hit; triggers count unless the query ignores them. Equal distances go to the collider that
// joined the world first, so the answer never depends on Bullet's tree. Internal to the physics folder.

#include <array>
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

    // One of the broadphase's trees laid out flat in the order Bullet's own ray walk visits it, each node with the
    // layers of the colliders below it, so that a ray skips every branch that holds none of its layers.
    struct FlatNode {
        btVector3 bounds[2];
        const btDbvtNode* leaf = nullptr;  // null for an inner node
        const void* proxy = nullptr;       // the leaf's
        uint32_t layers = 0;
        uint32_t skip = 0;  // the index just past this node's branch
    };

private:
    const std::vector<FlatNode>& Flat(size_t tree);

    BulletScene& _scene;
    // Laid out again once its tree may have changed or an object taken another layer since: the moving tree after
    // any proxy moved, the standing one after a step or a proxy joining or leaving (between those it can only lose
    // leaves, to proxies that start moving).
    struct Key {
        uint64_t epoch = ~uint64_t{0};
        int leaves = -1;
        uint64_t proxySet = ~uint64_t{0};
        uint64_t renames = 0;
        bool operator==(const Key&) const = default;
    };
    std::array<std::vector<FlatNode>, 2> _flat;
    std::array<Key, 2> _flatKey;
    std::vector<FlatNode> _spare;  // the layout being replaced
};

}  // namespace platform

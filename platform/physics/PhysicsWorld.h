#pragma once
// The physics world of one host, made on first use (PhysicsWorld::Current, or the first collider or body that wakes
// up) and freed with the host. It steps with the host's physics steps, one simulation step of the fixed step each:
//   PhysicsStep phase: structural changes are applied and every collider and body takes up its transform;
//   (the behaviours' OnPhysicsStep: ray casts see that state; Rigidbody setters act at once)
//   Simulate phase: bodies take up teleports made since, pending forces act, Bullet advances one step, dynamic
//   bodies write their poses back to their transforms;
//   PhysicsEvents phase: trigger and collision enter events of that step (ContactTracker gives their order).
// Static colliders moved by game code in between are taken up at the next step, or at once by SyncTransforms.
// The same inputs give the same trajectories: Bullet runs on one thread with no sleeping and no sub-steps, and
// everything handed to it is ordered by when the components joined.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/loop/Host.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class BulletScene;
class ContactTracker;
class RayCaster;

class PhysicsWorld : public HostService {
public:
    explicit PhysicsWorld(Host& host);
    ~PhysicsWorld() override;

    // The current host's world; throws std::logic_error without a host.
    static PhysicsWorld& Current();

    // (0, -9.81, 0) at first; applies to every body that uses gravity from the next step on.
    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // Layers 0-31 (std::out_of_range otherwise). Ignored pairs make no contacts and no trigger events; ray casts
    // go by their own layer mask.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // The nearest collider the ray enters within maxDistance whose layer is in the mask; a collider that contains
    // the ray's origin is passed over. The direction is normalised; a zero direction or a negative distance hits
    // nothing. Equal distances go to the collider that joined the world first.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                      uint32_t layerMask = LayerMask::kAll,
                                      QueryTriggers triggers = QueryTriggers::Hit);
    // Every such collider, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = LayerMask::kAll,
                                       QueryTriggers triggers = QueryTriggers::Hit);

    // Sees every ray cast as it is asked (origin, direction, length and mask), before it is answered: a benchmark
    // records a race's queries with it to replay them through Bullet alone. Empty: nothing is called.
    using RayObserver = std::function<void(const Ray& ray, float maxDistance, uint32_t layerMask)>;
    void SetRayObserver(RayObserver observer) { _rayObserver = std::move(observer); }

    // Applies pending structural changes and takes up every transform now, not at the next step.
    void SyncTransforms();

    // For the physics components.
    BulletScene& Bullet() { return *_scene; }

private:
    std::unique_ptr<BulletScene> _scene;
    std::unique_ptr<RayCaster> _rays;
    std::unique_ptr<ContactTracker> _contacts;
    RayObserver _rayObserver;
};

}  // namespace platform

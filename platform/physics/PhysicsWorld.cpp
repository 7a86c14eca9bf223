/*
 * Ties the Bullet scene, the ray caster and the contact tracker to the host's frame phases and
 * forwards the public calls to them. Contact events cross from one phase to another inside the
 * tracker: the Simulate hook queues them and the PhysicsEvents hook sends them.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BulletScene.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RayCaster.h"

namespace platform {

// The ray caster works on *_scene, so _scene has to stay declared before _rays: it is then built
// first and destroyed after it.
PhysicsWorld::PhysicsWorld(Host& host)
    : _scene(std::make_unique<BulletScene>()),
      _rays(std::make_unique<RayCaster>(*_scene)),
      _contacts(std::make_unique<ContactTracker>()) {
    // The hooks die with the host, which frees this world only after them.
    host.AddHook(
        FramePhase::PhysicsStep, [this] { _scene->SyncAll(); }, "physics");
    host.AddHook(
        FramePhase::Simulate,
        [this, &host] {
            _scene->Step(host.FixedDeltaTime());
            // Scan reads the manifolds this step left behind, so it must follow Step directly.
            _contacts->Scan(*_scene);
        },
        "physics");
    host.AddHook(
        FramePhase::PhysicsEvents, [this] { _contacts->Dispatch(); }, "physics");
}

// Defined here, where the three classes held by unique_ptr are complete; the header only declares
// them.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Host::Current().Service<PhysicsWorld>();
}

glm::vec3 PhysicsWorld::Gravity() const {
    return _scene->Gravity();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _scene->SetGravity(gravity);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    _scene->Layers().SetIgnore(a, b, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !_scene->Layers().Collide(a, b);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) {
    if (_rayObserver) _rayObserver(ray, maxDistance, layerMask);
    return _rays->Closest(ray, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                 QueryTriggers triggers) {
    if (_rayObserver) _rayObserver(ray, maxDistance, layerMask);
    return _rays->All(ray, maxDistance, layerMask, triggers);
}

void PhysicsWorld::SyncTransforms() {
    _scene->SyncAll();
}

}  // namespace platform

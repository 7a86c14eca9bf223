#pragma once
// Finds the contacts that began in a step and delivers their events. After each step it reads Bullet's contact
// manifolds, pairs them by collider, and compares with the pairs touching after the step before. A solid pair
// touches once Bullet holds a contact point for it within 2 cm (so the event comes in the step that stops the bodies,
// with their velocities from before it); a trigger pair once the shapes overlap. Either stays touching until Bullet
// drops its last point for the pair (so a resting contact does not flicker). New pairs become events:
// - a trigger pair (either collider a trigger) gives OnTriggerEnter(other collider);
// - a solid pair with at least one dynamic body gives OnCollisionEnter(collision).
// Events go out in the order of the pairs' colliders joining the world (the earlier-joined collider first, then the
// other), each pair to the earlier-joined side first. A side's behaviours are those on the collider's object, in
// component order, then those on its body's object when that is another object. A pair is skipped when either
// collider has left the world or waits for its destruction by then. Internal to the physics folder.

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collision.h"
#include "platform/scene/Ref.h"

namespace platform {

class BulletScene;
class Collider;
class Rigidbody;
struct ColliderRecord;

class ContactTracker {
public:
    // Right after a step.
    void Scan(BulletScene& scene);
    // In the events phase of the same step.
    void Dispatch();

private:
    using PairKey = std::pair<uint64_t, uint64_t>;  // the two colliders' serials, lower first

    struct Point {
        PairKey key;
        size_t order = 0;             // Bullet's order of the points, which breaks ties between a pair's points
        ColliderRecord* a = nullptr;  // the lower serial
        ColliderRecord* b = nullptr;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};  // toward a
        float distance = 0.0f;
    };
    struct Event {
        bool trigger = false;
        Ref<Collider> a;
        Ref<Collider> b;
        Ref<Rigidbody> bodyA;
        Ref<Rigidbody> bodyB;
        glm::vec3 velocityA{0.0f};
        glm::vec3 velocityB{0.0f};
        std::vector<Point> points;
    };

    static void Deliver(Collider& self, Collider& other, Rigidbody* body, const Collision* collision);
    static Collision Seen(const Event& event, bool fromA);

    std::vector<Point> _points;      // scratch, reused
    std::vector<PairKey> _touching;  // sorted
    std::vector<PairKey> _current;   // scratch, reused
    std::vector<Event> _events;
};

}  // namespace platform

/*
 * Turns Bullet's contact points into one enter event for each collider pair that starts touching,
 * then calls the behaviours on both sides. Scan flattens the manifolds into _points, sorts them by
 * pair, judges each group and queues an Event for a pair absent from _touching; Dispatch later
 * empties the queue through Seen and Deliver. Handlers may change the scene, so events hold their
 * colliders and bodies as Refs that are resolved again at delivery. _touching always describes the
 * previous Scan, so Scan has to run after each step.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// Bullet keeps contact points a little before the shapes meet (how far grows with their size); a solid pair counts as
// touching from this close, so its event comes in the step that stops the bodies.
constexpr float kContactDistance = 0.02f;

}  // namespace

void ContactTracker::Scan(BulletScene& scene) {
    _points.clear();
    btCollisionDispatcher& dispatcher = scene.Dispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold->getContactPoint(j);
            // A compound body is one collision object with several colliders, so the contact's
            // index is needed to tell which of them was met.
            ColliderRecord* a = BulletScene::ColliderOf(*manifold->getBody0(), contact.m_index0);
            ColliderRecord* b = BulletScene::ColliderOf(*manifold->getBody1(), contact.m_index1);
            if (!a || !b || a == b) continue;
            Point point;
            // Bullet's normal sits on body 1 and faces body 0.
            point.normal = FromBullet(contact.m_normalWorldOnB);
            // The two surface points differ by the gap or overlap; the event reports the middle,
            // so heights 0 and 0.01 give 0.005.
            point.point =
                (FromBullet(contact.getPositionWorldOnA()) + FromBullet(contact.getPositionWorldOnB())) * 0.5f;
            point.distance = contact.getDistance();
            // One pair must have one key whichever way round Bullet holds it. Serials 7 and 3 are
            // swapped to give the key (3, 7), and the normal is turned with them so that it still
            // faces a.
            if (a->serial > b->serial) {
                std::swap(a, b);
                point.normal = -point.normal;
            }
            point.key = {a->serial, b->serial};
            point.order = _points.size();
            point.a = a;
            point.b = b;
            _points.push_back(point);
        }
    }
    // A pair's points keep Bullet's order, which is itself repeatable (a stable sort would allocate every step).
    std::sort(_points.begin(), _points.end(),
              [](const Point& x, const Point& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });

    _current.clear();
    // Sorting put a pair's points side by side, even those from different manifolds. Each turn
    // takes one group [begin, end): keys (1,4), (1,4), (2,3) give the groups [0, 2) and [2, 3).
    for (size_t begin = 0; begin < _points.size();) {
        size_t end = begin;
        float nearest = _points[begin].distance;
        while (end < _points.size() && _points[end].key == _points[begin].key) {
            nearest = std::min(nearest, _points[end].distance);
            ++end;
        }
        const Point& first = _points[begin];
        ColliderRecord& a = *first.a;
        ColliderRecord& b = *first.b;
        const bool trigger = a.trigger || b.trigger;
        const bool moving = (a.owner && a.owner->Dynamic()) || (b.owner && b.owner->Dynamic());
        const bool wasTouching = std::binary_search(_touching.begin(), _touching.end(), first.key);
        const bool touches = nearest <= (trigger ? 0.0f : kContactDistance);
        // A solid pair first seen at 0.03 is not recorded; at 0.01 it starts and gives an event;
        // back at 0.03 it stays, through wasTouching, without a second one. A pair that fails this
        // test is left out of _current, so it counts as new if it passes again later.
        if (scene.MayTouch(a, b) && (trigger || moving) && (wasTouching || touches)) {
            _current.push_back(first.key);
            if (!wasTouching) {
                Event event;
                event.trigger = trigger;
                event.a = Ref<Collider>(a.collider);
                event.b = Ref<Collider>(b.collider);
                if (a.owner) {
                    event.bodyA = Ref<Rigidbody>(a.owner->rigidbody);
                    // The step has already changed the bodies' velocities by now, so the ones
                    // saved before it are used. A side without a body keeps zero.
                    event.velocityA = a.owner->velocityBeforeStep;
                }
                if (b.owner) {
                    event.bodyB = Ref<Rigidbody>(b.owner->rigidbody);
                    event.velocityB = b.owner->velocityBeforeStep;
                }
                // The copied points still carry raw record pointers. Delivery must not follow
                // them, since the scene may have changed by then; Seen reads only their positions,
                // normals and distances.
                if (!trigger) event.points.assign(_points.begin() + begin, _points.begin() + end);
                _events.push_back(std::move(event));
            }
        }
        begin = end;
    }
    // Keys came in sorted order, so _current is sorted.
    std::swap(_touching, _current);
}

void ContactTracker::Dispatch() {
    // Handlers run game code, so the loop works on a local list that nothing they trigger can grow
    // or clear.
    std::vector<Event> events = std::move(_events);
    _events.clear();
    for (const Event& event : events) {
        for (const bool fromA : {true, false}) {
            // Looked up again for the second side, because the first side's handlers may have
            // destroyed either collider.
            Collider* self = (fromA ? event.a : event.b).Get();
            Collider* other = (fromA ? event.b : event.a).Get();
            // An earlier event may have switched off, destroyed or moved either side.
            if (!self || !other || !BulletScene::TakesPart(*self) || !BulletScene::TakesPart(*other)) break;
            // Null when the side has no body or the body is gone; then only the collider's own
            // object is told.
            Rigidbody* body = (fromA ? event.bodyA : event.bodyB).Get();
            if (event.trigger) {
                Deliver(*self, *other, body, nullptr);
            } else {
                const Collision collision = Seen(event, fromA);
                Deliver(*self, *other, body, &collision);
            }
        }
    }
}

// Builds one side's view of the event. Both colliders must still exist, which Dispatch has just
// checked, because other is dereferenced here.
Collision ContactTracker::Seen(const Event& event, bool fromA) {
    Collision collision;
    const Ref<Collider>& self = fromA ? event.a : event.b;
    const Ref<Collider>& other = fromA ? event.b : event.a;
    collision.collider = other;
    collision.rigidbody = fromA ? event.bodyB : event.bodyA;
    collision.object = Ref<SceneObject>(collision.rigidbody ? collision.rigidbody->Object() : other->Object());
    collision.thisCollider = self;
    // With a moving at 10 along z and b static, a sees -10 and b sees +10.
    collision.relativeVelocity = fromA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
    collision.contacts.reserve(event.points.size());
    for (const Point& point : event.points) {
        ContactPoint contact;
        contact.point = point.point;
        contact.normal = fromA ? point.normal : -point.normal;
        contact.separation = point.distance;
        contact.thisCollider = self;
        contact.otherCollider = other;
        collision.contacts.push_back(std::move(contact));
    }
    return collision;
}

void ContactTracker::Deliver(Collider& self, Collider& other, Rigidbody* body, const Collision* collision) {
    // Targets are gathered before the first call, since a handler may add or remove components and
    // upset a walk over the live list.
    std::vector<Ref<Behaviour>> targets;
    auto gather = [&targets](const SceneObject& object) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            // A collider is itself a Behaviour and would otherwise be gathered as a listener.
            if (dynamic_cast<Collider*>(&component) || dynamic_cast<Rigidbody*>(&component)) continue;
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) targets.emplace_back(*behaviour);
        }
    };
    gather(self.Object());
    // Without the comparison, a collider on the same object as its body would have its behaviours
    // told twice.
    if (body && &body->Object() != &self.Object()) gather(body->Object());
    for (const Ref<Behaviour>& target : targets) {
        Behaviour* behaviour = target.Get();
        if (!behaviour) continue;
        if (collision) {
            Lifecycle::SendCollisionEnter(*behaviour, *collision);
        } else {
            Lifecycle::SendTriggerEnter(*behaviour, other);
        }
    }
}

}  // namespace platform

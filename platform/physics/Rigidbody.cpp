/*
 * Holds a body's settings and motion and passes them on to the Bullet scene it is registered with.
 * Enabling registers the body and disabling or destroying it unregisters it; _scene and _record
 * are not assigned here, so the methods check them for null and otherwise work on the fields
 * alone. Velocity is read from the Bullet body when there is one. Forces, torques and kinematic
 * moves are not applied here but pile up in fields for the next step.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>

#include "platform/loop/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

float CheckedDrag(float drag) {
    // The negated comparison also catches NaN, which drag < 0 would let through; infinity needs
    // the second test.
    if (!(drag >= 0) || !std::isfinite(drag)) throw std::invalid_argument("a drag is 0 or more");
    return drag;
}

glm::vec3 Keep(const glm::vec3& v, RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
               RigidbodyConstraints z) {
    // With FreezePositionY set, (1, 2, 3) becomes (1, 0, 3).
    return {HasAny(constraints, x) ? 0.0f : v.x, HasAny(constraints, y) ? 0.0f : v.y,
            HasAny(constraints, z) ? 0.0f : v.z};
}

}  // namespace

Rigidbody::~Rigidbody() {
    // _scene starts out null, so a body that was never enabled is destroyed without reaching for a
    // scene.
    if (_scene) _scene->Unregister(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Bullet().Register(*this);
}

void Rigidbody::OnDisable() {
    if (_scene) _scene->Unregister(*this);
}

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) throw std::invalid_argument("a body's mass is above 0");
    // An unchanged mass returns before the scene is told, and a rejected one throws before the
    // field is touched.
    if (_mass == mass) return;
    _mass = mass;
    if (_scene) _scene->BodyChanged(*this);
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    // Both velocities are copied from the live body before the flag flips and BodyChanged runs, so
    // the fields hold the latest motion whatever happens to the Bullet body then.
    _velocity = Velocity();
    _angularVelocity = AngularVelocity();
    _isKinematic = isKinematic;
    if (_scene) _scene->BodyChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
    _drag = CheckedDrag(drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = CheckedDrag(drag);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // Bits outside the six locks are dropped: 0x47 & 0x3F leaves 0x07, the three position locks.
    _constraints = constraints & RigidbodyConstraints::FreezeAll;
    // A lock stops motion along its axis at once.
    SetVelocity(Velocity());
    SetAngularVelocity(AngularVelocity());
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    const auto positions = _constraints & RigidbodyConstraints::FreezePosition;
    // With position X and rotation Y locked (1 | 16 = 17), true gives 1 | 56 = 57 and false gives
    // 1, so a single rotation lock set earlier is not restored.
    SetConstraints(freeze ? positions | RigidbodyConstraints::FreezeRotation : positions);
}

glm::vec3 Rigidbody::LockLinear(const glm::vec3& v) const {
    return Keep(v, _constraints, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                RigidbodyConstraints::FreezePositionZ);
}

glm::vec3 Rigidbody::LockAngular(const glm::vec3& v) const {
    return Keep(v, _constraints, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                RigidbodyConstraints::FreezeRotationZ);
}

glm::vec3 Rigidbody::Velocity() const {
    const BodyRecord* body = _record;
    // A record may exist without a Bullet body, hence the two tests; until there is one, the last
    // value set is the answer.
    if (body && body->body) return FromBullet(body->body->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    _velocity = LockLinear(velocity);
    BodyRecord* body = _record;
    // A kinematic body's Bullet velocity is left alone; the value is kept in the field only.
    if (body && body->body && !body->kinematic) body->body->setLinearVelocity(ToBullet(_velocity));
}

glm::vec3 Rigidbody::AngularVelocity() const {
    const BodyRecord* body = _record;
    if (body && body->body) return FromBullet(body->body->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    _angularVelocity = LockAngular(radiansPerSecond);
    BodyRecord* body = _record;
    if (body && body->body && !body->kinematic) body->body->setAngularVelocity(ToBullet(_angularVelocity));
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            _force += force;
            break;
        case ForceMode::Acceleration:
            // The mass is taken at the time of the call, so a later SetMass does not rescale what
            // is already gathered. With mass 2, an acceleration of 3 adds a force of 6, and an
            // impulse of 6 adds a velocity change of 3.
            _force += force * _mass;
            break;
        case ForceMode::Impulse:
            _velocityChange += force / _mass;
            break;
        case ForceMode::VelocityChange:
            _velocityChange += force;
            break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            _torque += torque;
            break;
        case ForceMode::Acceleration:
            // An angular acceleration whatever the inertia: the step's change of angular velocity.
            _angularVelocityChange += torque * static_cast<float>(Time::FixedDeltaTime());
            break;
        case ForceMode::Impulse:
            // Kept undivided, unlike the impulse in AddForce: turning it into angular velocity
            // takes the inertia, which this class does not hold.
            _torqueImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            _angularVelocityChange += torque;
            break;
    }
}

glm::vec3 Rigidbody::Position() const {
    return GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
    // A teleport overrides a move still waiting for the next step, which would otherwise carry the
    // body off to the older target. A waiting rotation stays.
    _movePosition.reset();
    if (_scene) _scene->Teleport(*this);
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
    GetTransform().SetRotation(rotation);
    _moveRotation.reset();
    if (_scene) _scene->Teleport(*this);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!_isKinematic) {
        SetPosition(position);
        return;
    }
    // A second call before the step replaces the first; moves do not add up as forces do.
    _movePosition = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (!_isKinematic) {
        SetRotation(rotation);
        return;
    }
    // Normalised because the target is kept as a rotation, and only a unit quaternion turns
    // without scaling.
    _moveRotation = glm::normalize(rotation);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Rigidbody);

/*
 * Passes a collider's changes on to the physics scene through _scene, which is null while the
 * collider is out of the world, so edits made then are only stored.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::~Collider() {
    if (_scene) _scene->Unregister(*this);
}

void Collider::SetTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    if (_center == center) return;
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (!_scene) return nullptr;
    // Flush comes first because the record and its owner, read next, may depend on changes still
    // waiting.
    _scene->Flush();
    return _record && _record->owner ? _record->owner->rigidbody : nullptr;
}

void Collider::ShapeChanged() {
    if (_scene) _scene->ColliderChanged(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Bullet().Register(*this);
}

void Collider::OnDisable() {
    if (_scene) _scene->Unregister(*this);
}

}  // namespace platform

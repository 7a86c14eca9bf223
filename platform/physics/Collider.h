#pragma once
// Base of the box, sphere and capsule colliders: a shape on a scene object that takes part in the physics world
// while it is enabled and its object is active in the hierarchy. A collider with no body above it is static and
// follows its object's transform; under a Rigidbody (on the same object or an ancestor) it moves with that body.
// Sizes take the object's world scale without its sign, and the centre goes through the full world matrix, so a
// mirrored track piece collides as the plain shape at the mirrored place. A trigger collider makes no contacts; it
// reports OnTriggerEnter instead (when at least one side has a body).

#include <glm/glm.hpp>

#include "platform/physics/ShapeGeometry.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class BulletScene;
class Rigidbody;
struct ColliderRecord;

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    // In the object's own space, before its scale.
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);

    // The body it moves with; null for a static collider, or while it takes no part.
    Rigidbody* AttachedRigidbody() const;

    static void Reflect(TypeBuilder<Collider>& type) {
        type.Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
            .Property("center", &Collider::Center, &Collider::SetCenter);
    }

protected:
    Collider() = default;

    // The shape's dimensions once the object's axes are stretched by `scale` (never negative).
    virtual ShapeSize SizeFor(const glm::vec3& scale) const = 0;
    // A size or setting of the shape changed: the world rebuilds it before its next step or query.
    void ShapeChanged();

private:
    friend class BulletScene;

    void OnEnable() final;
    void OnDisable() final;

    glm::vec3 _center{0.0f};
    bool _isTrigger = false;
    BulletScene* _scene = nullptr;  // the world it is registered with, while enabled and active
    ColliderRecord* _record = nullptr;
};

}  // namespace platform

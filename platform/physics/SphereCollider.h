#pragma once
// A sphere collider; its radius takes the largest of the object's three scales, and may change at run time (the
// runner's sphere is resized for each play mode).

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.0f));

    float Radius() const { return _radius; }
    // Throws std::invalid_argument below 0 or when not finite.
    void SetRadius(float radius);

    static void Reflect(TypeBuilder<SphereCollider>& type) {
        type.Base<Collider>().Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
    }

protected:
    ShapeSize SizeFor(const glm::vec3& scale) const override;

private:
    float _radius = 0.5f;
};

}  // namespace platform

#pragma once
// An oriented box collider: `size` is the full edge lengths along the object's axes, around the collider's centre.

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));

    const glm::vec3& Size() const { return _size; }
    // Negative edges count as their length.
    void SetSize(const glm::vec3& size);

    static void Reflect(TypeBuilder<BoxCollider>& type) {
        type.Base<Collider>().Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
    }

protected:
    ShapeSize SizeFor(const glm::vec3& scale) const override;

private:
    glm::vec3 _size{1.0f};
};

}  // namespace platform

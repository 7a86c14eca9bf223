#pragma once
// A capsule collider: a cylinder with hemispherical ends along one of the object's axes. `height` is the full length
// including both ends (a height below twice the radius gives a sphere); the radius takes the larger scale of the two
// other axes, the height the scale of its own axis.

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Axis direction = Axis::Y, const glm::vec3& center = glm::vec3(0.0f));

    float Radius() const { return _radius; }
    // Throw std::invalid_argument below 0 or when not finite.
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    Axis Direction() const { return _direction; }
    // Throws std::invalid_argument for a value that is not an axis.
    void SetDirection(Axis direction);

    static void Reflect(TypeBuilder<CapsuleCollider>& type) {
        type.Base<Collider>()
            .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
            .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
            .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
    }

protected:
    ShapeSize SizeFor(const glm::vec3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _direction = Axis::Y;
};

template <>
struct EnumNames<CapsuleCollider::Axis> {
    static constexpr EnumEntry<CapsuleCollider::Axis> Entries[] = {
        {CapsuleCollider::Axis::X, "X"}, {CapsuleCollider::Axis::Y, "Y"}, {CapsuleCollider::Axis::Z, "Z"}};
};

}  // namespace platform

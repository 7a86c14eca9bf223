#pragma once
// A body that the physics world moves: mass, velocity, gravity, drag, forces and impulses, and per-axis locks. The
// colliders on its object and on its descendants (down to any body of their own) form its shape. A dynamic body
// writes its pose back to the object's transform after each step; a transform change made by game code (a teleport)
// is taken up before the next step with the velocity kept. A kinematic body follows its transform and pushes
// dynamic ones without being pushed. Bodies never sleep, so a run repeats exactly.
//
// Forces and impulses are gathered and act in the next step: Velocity() reads the body's velocity without them, and
// setting the velocity does not cancel them. A disabled Rigidbody counts as absent (its colliders become static).
// Velocities are world units per second; angular velocities radians per second about world axes.

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class BulletScene;
struct BodyRecord;

enum class ForceMode {
    Force,           // continuous, in mass units: spread over the next step
    Acceleration,    // continuous, whatever the mass
    Impulse,         // all of it at the start of the next step, in mass units
    VelocityChange,  // all of it at the start of the next step, whatever the mass
};

// Axes along which the body does not move or about which it does not turn (world axes).
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// Files name the single locks and the three groups; other combinations are written as numbers.
template <>
struct EnumNames<RigidbodyConstraints> {
    static constexpr EnumEntry<RigidbodyConstraints> Entries[] = {
        {RigidbodyConstraints::None, "None"},
        {RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
        {RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
        {RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
        {RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
        {RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
        {RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
        {RigidbodyConstraints::FreezePosition, "FreezePosition"},
        {RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
        {RigidbodyConstraints::FreezeAll, "FreezeAll"},
    };
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) != 0;
}

class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    // Throws std::invalid_argument unless above 0 and finite.
    void SetMass(float mass);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    // Linear and angular drag: each step the velocity is multiplied by max(0, 1 - drag * step).
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool FreezeRotation() const { return HasAny(_constraints, RigidbodyConstraints::FreezeRotation); }
    // Sets or clears all three rotation locks, leaving the position locks as they are.
    void SetFreezeRotation(bool freeze);

    // Components along locked axes read and stay 0.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // The body's pose (the object's world position and rotation).
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    // Teleports: the body and its object's transform move at once; velocities are kept.
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    // A kinematic body travels to the pose over the next step, pushing what is in its way; a dynamic one teleports.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    static void Reflect(TypeBuilder<Rigidbody>& type) {
        type.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
            .Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
            .Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
            .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
            .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
            .Property("constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints);
    }

private:
    friend class BulletScene;

    void OnEnable() final;
    void OnDisable() final;
    glm::vec3 LockLinear(const glm::vec3& v) const;
    glm::vec3 LockAngular(const glm::vec3& v) const;

    float _mass = 1.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    // Held here until the body is built, and read back from it afterwards.
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    // Gathered for the next step.
    glm::vec3 _force{0.0f};
    glm::vec3 _velocityChange{0.0f};
    glm::vec3 _torque{0.0f};
    glm::vec3 _torqueImpulse{0.0f};
    glm::vec3 _angularVelocityChange{0.0f};
    // Kinematic moves for the next step.
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;

    BulletScene* _scene = nullptr;
    BodyRecord* _record = nullptr;
};

}  // namespace platform

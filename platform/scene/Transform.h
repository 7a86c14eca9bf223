#pragma once
// Where a scene object is: local position, rotation and scale relative to its parent (negative scale allowed), and
// the world values derived from them (world matrix = parent's world matrix * translation * rotation * scale).
// World rotation is the product of the local rotations up the chain, whatever the scales. Every scene object has
// exactly one, reached with SceneObject::GetTransform(); the hierarchy itself lives on SceneObject.

#include <atomic>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Orientation.h"
#include "platform/scene/ProcessSerial.h"

namespace platform {

class SceneObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) { NoteChange(_localVersion); }
    ~Transform() { NoteChange(NextProcessSerial()); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return _owner; }
    // The parent object's transform, or null for a root.
    Transform* Parent() const;

    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        _localPosition = position;
        Touch();
    }
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        _localRotation = glm::normalize(rotation);
        Touch();
    }
    glm::vec3 LocalEulerAngles() const { return Orientation::ToEuler(_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) {
        _localRotation = Orientation::FromEuler(degrees);
        Touch();
    }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) {
        _localScale = scale;
        Touch();
    }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const { return Orientation::ToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(Orientation::FromEuler(degrees)); }
    // The world scale as seen along the object's own axes (exact without skew; signs kept).
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const { return Cached().matrix; }
    // A number that changes whenever the world values may have: while it reads the same, so do they (never 0).
    uint64_t WorldVersion() const { return Cached().version; }
    glm::mat4 WorldToLocalMatrix() const;

    glm::vec3 Forward() const { return Rotation() * Orientation::kForward; }
    glm::vec3 Right() const { return Rotation() * Orientation::kRight; }
    glm::vec3 Up() const { return Rotation() * Orientation::kUp; }

    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    // Directions turn with the rotation only; vectors also take the scale.
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;

    void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = Orientation::kUp);

private:
    friend class SceneObject;

    struct World {
        glm::vec3 position;
        glm::quat rotation;
        glm::mat3 linear;  // rotation and scale together
    };
    World CaptureWorld() const;
    // After a parent change: the local values that give back the captured world pose.
    void RestoreWorld(const World& world);

    // The world values as last worked out, and what they were worked out from: this transform's local values (by
    // their version) and the parent's world values (by theirs). Reading an unchanged chain checks the versions up to
    // the root instead of multiplying the matrices again, and while no transform at all has changed since the last
    // check, not even that; the values are the very ones a fresh computation gives, since each is made by the same
    // operations in the same order.
    struct WorldCache {
        glm::mat4 matrix{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        uint64_t version = 0;       // a new number each time the values are worked out; 0: never
        uint64_t localVersion = 0;  // _localVersion they were made from
        const Transform* parent = nullptr;
        uint64_t parentVersion = 0;  // the parent's WorldCache::version they were made from
        glm::mat4 inverse{1.0f};     // of matrix, once asked for
        bool hasInverse = false;
        uint64_t checkedAt = 0;  // the last change of any transform when the chain was last found unchanged
    };
    const WorldCache& Cached() const;
    void Touch() {
        _localVersion = NextProcessSerial();
        NoteChange(_localVersion);
    }
    // Any transform's local values, any parent link or any transform's life changed: a cache checked since the last
    // such change is still good without walking its chain. Each change stores a number never stored before, so a
    // cache cannot match a later change by chance.
    static void NoteChange(uint64_t version) { s_lastChange.store(version, std::memory_order_relaxed); }
    // SceneObject changed a parent link.
    static void NoteParentChange() { NoteChange(NextProcessSerial()); }
    static inline std::atomic<uint64_t> s_lastChange{0};

    SceneObject& _owner;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    uint64_t _localVersion = NextProcessSerial();
    mutable WorldCache _world;
};

}  // namespace platform

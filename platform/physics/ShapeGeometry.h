#pragma once
// The exact geometry of a collider in the world, kept apart from Bullet: a collider's frame placed from its object's
// world matrix (negative and non-uniform scale folded into a proper rotation and positive sizes), its dimensions
// after that scale, and exact ray and containment tests. Ray casts answer from here, not from Bullet's margins.

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

enum class ShapeKind { Box, Sphere, Capsule };

// A shape's dimensions in world units, in its own frame.
struct ShapeSize {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 halfExtents{0.0f};  // box
    float radius = 0.0f;          // sphere and capsule
    float halfSegment = 0.0f;     // capsule: half the distance between the centres of its end spheres
    int axis = 1;                 // capsule: its long axis (0 x, 1 y, 2 z)

    bool operator==(const ShapeSize&) const = default;
};

// A rigid placement: rotation, then translation.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    glm::vec3 Apply(const glm::vec3& point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {Apply(inner.position), rotation * inner.rotation}; }
    Pose Inverse() const {
        const glm::quat inverse = glm::conjugate(rotation);
        return {inverse * -position, inverse};
    }
    bool operator==(const Pose&) const = default;
};

// A collider's frame: where its centre is, how its axes are turned, and how far they are stretched (never
// negative: a mirrored frame is the plain one, turned, because every shape here is symmetric about its axes).
struct Placement {
    Pose pose;
    glm::vec3 scale{1.0f};
};

struct ShapeRayHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

class ShapeGeometry {
public:
    // `world` is the object's local-to-world matrix, `center` the collider's centre in the object's space.
    static Placement Place(const glm::mat4& world, const glm::vec3& center);

    // Where a ray (unit direction) first enters the shape within maxDistance; nothing when it misses or when the
    // origin is inside the shape (a point on the surface counts as outside and hits at distance 0).
    static std::optional<ShapeRayHit> Raycast(const ShapeSize& shape, const Pose& pose, const glm::vec3& origin,
                                              const glm::vec3& direction, float maxDistance);
    // Strictly inside.
    static bool Contains(const ShapeSize& shape, const Pose& pose, const glm::vec3& point);

    // Whether two placements differ by more than rounding (relative to the given length scale).
    static bool NearlyEqual(const Pose& a, const Pose& b, float lengthScale);
};

}  // namespace platform

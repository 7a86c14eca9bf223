#pragma once
// Rotations in the engine's conventions: left-handed, +y up, +z forward, +x right, Euler angles in degrees applied
// z first, then x, then y (so yaw is outermost). Readings come back in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class Orientation {
public:
    static constexpr glm::vec3 kRight{1, 0, 0};
    static constexpr glm::vec3 kUp{0, 1, 0};
    static constexpr glm::vec3 kForward{0, 0, 1};

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);
    // The rotation whose forward is `forward` and whose up leans toward `up`; identity for a zero forward.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
};

}  // namespace platform

#pragma once
// A half-line for ray casts: where it starts and which way it points. The direction need not be unit length; the
// casts normalise it, so a runner can keep one Ray and turn it between casts.

#include <glm/glm.hpp>

namespace platform {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    // The point `distance` along the normalised direction.
    glm::vec3 GetPoint(float distance) const { return origin + glm::normalize(direction) * distance; }
};

}  // namespace platform

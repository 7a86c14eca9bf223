#pragma once
// The physics calls game code makes, on the current host's world (see PhysicsWorld for the rules and the order of a
// step). Each throws std::logic_error when no host exists.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity, uint32_t layerMask = LayerMask::kAll,
                                             QueryTriggers triggers = QueryTriggers::Hit);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             uint32_t layerMask = LayerMask::kAll,
                                             QueryTriggers triggers = QueryTriggers::Hit);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              uint32_t layerMask = LayerMask::kAll,
                                              QueryTriggers triggers = QueryTriggers::Hit);

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
    static void SyncTransforms();
};

}  // namespace platform

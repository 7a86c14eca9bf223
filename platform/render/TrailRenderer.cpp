#include "platform/render/TrailRenderer.h"

namespace platform {

void TrailRenderer::AddPositions(const std::vector<glm::vec3>& positions) {
    _positions.insert(_positions.end(), positions.begin(), positions.end());
}

}  // namespace platform

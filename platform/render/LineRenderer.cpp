#include "platform/render/LineRenderer.h"

#include "platform/log/Log.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
    _positions.resize(count < 0 ? 0 : static_cast<size_t>(count), glm::vec3(0));
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warningf("{}: line position {} is outside 0-{}", Name(), index, PositionCount() - 1);
        return glm::vec3(0);
    }
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warningf("{}: line position {} is outside 0-{}", Name(), index, PositionCount() - 1);
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

}  // namespace platform

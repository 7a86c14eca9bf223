/*
 * Keeps a line's points in a vector whose size is the position count, so both indexed accessors
 * check against it before touching memory. Reflection exposes the points, style and flags under
 * their content names, and the registrations at the end cover the component and its nested style
 * struct.
 */
#include "platform/render/LineRenderer.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
    // The clamp comes before the cast because -1 as size_t would be a huge size. Growing or
    // shrinking keeps the points that still fit.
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

void LineStyle::Reflect(TypeBuilder<LineStyle>& type) {
    type.Field("startWidth", &LineStyle::startWidth)
        .Field("endWidth", &LineStyle::endWidth)
        .Field("widthMultiplier", &LineStyle::widthMultiplier)
        .Field("startColor", &LineStyle::startColor)
        .Field("endColor", &LineStyle::endColor);
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& type) {
    // Positions go through the getter and setter, so loading them replaces the whole list and with
    // it the count.
    type.Base<Renderer>()
        .Property("positions", &LineRenderer::Positions, &LineRenderer::SetPositions)
        .Field("style", &LineRenderer::_style)
        .Field("useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("loop", &LineRenderer::_loop);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::LineRenderer);
SKYDASH_REGISTER_STRUCT(platform::LineStyle);

/*
 * Appends batches of trail points and describes the trail's settings to reflection, then registers
 * the component.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

namespace platform {

void TrailRenderer::AddPositions(const std::vector<glm::vec3>& positions) {
    _positions.insert(_positions.end(), positions.begin(), positions.end());
}

// The base renderer's fields are included through Base. _positions is not listed, so the points
// stay out of the reflected state.
void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& type) {
    type.Base<Renderer>()
        .Field("time", &TrailRenderer::_time)
        .Field("minVertexDistance", &TrailRenderer::_minVertexDistance)
        .Field("emitting", &TrailRenderer::_emitting)
        .Field("autodestruct", &TrailRenderer::_autodestruct)
        .Field("style", &TrailRenderer::_style);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::TrailRenderer);

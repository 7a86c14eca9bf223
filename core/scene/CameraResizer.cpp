/*
 * Corrects the size the camera already has, once, at creation; without a camera in cam nothing
 * happens.
 */
#include "core/scene/CameraResizer.h"

#include "platform/device/Screen.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Tools::Engine {

void CameraResizer::Reflect(platform::TypeBuilder<CameraResizer>& type) {
    type.Field("Ratio", &CameraResizer::Ratio)
        .Field("Coefficient", &CameraResizer::Coefficient)
        .Field("cam", &CameraResizer::cam);
}

float CameraResizer::Factor(int screenWidth, int screenHeight) const {
    if (Ratio.y == 0.0f || screenHeight == 0 || screenWidth == 0) return 1.0f;
    const float reference = Ratio.x / Ratio.y;
    const float screen = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // With the default fields a 1080 x 2400 screen gives 0.5625 / 0.45 = 1.25, so a size of 5
    // becomes 6.25.
    return Coefficient * reference / screen;
}

void CameraResizer::OnCreate() {
    platform::Camera* camera = cam.Get();
    if (!camera) return;
    const float r = Factor(platform::Screen::Width(), platform::Screen::Height());
    // Wider screens give r below 1 and keep their size, because a smaller one would cut the view's
    // height.
    if (r > 1.0f) camera->SetOrthographicSize(camera->OrthographicSize() * r);
}

}  // namespace Orvane::Tools::Engine

SKYDASH_REGISTER_COMPONENT(Orvane::Tools::Engine::CameraResizer);

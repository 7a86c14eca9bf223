/*
 * Derives a scale from the screen's proportions and applies it to the object each time it is
 * enabled.
 */
#include "game/screens/behaviours/SpineUIAdapt.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

SKYDASH_REGISTER_COMPONENT(SpineUIAdapt);

void SpineUIAdapt::Reflect(platform::TypeBuilder<SpineUIAdapt>& /*type*/) {}

// For 1080 × 2400 the ratio 2.22 exceeds 1.775, so the reference becomes 640 / 1080 × 2400 ≈ 1422
// and the scale about (0.80, 1.25, 1).
glm::vec3 SpineUIAdapt::ScaleFor(int width, int height) {
    float reference = kReferenceHeight;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Testing the width first keeps a zero out of the division; screens at or below the reference
    // ratio keep a scale of 1.
    if (width > 0 && h / w > static_cast<float>(kReferenceHeight) / kReferenceWidth) {
        // Single precision, rounded to the nearest integer with ties to even (the default rounding mode).
        reference = std::nearbyint(static_cast<float>(kReferenceWidth) / w * h);
    }
    return {kReferenceHeight / reference, reference / kReferenceHeight, 1.0f};
}

void SpineUIAdapt::OnEnable() {
    const glm::vec3 scale = ScaleFor(platform::Screen::Width(), platform::Screen::Height());
    GetTransform().SetLocalScale(scale);
    platform::Log::Info(fmt::format("scale : {}", scale.x));
    platform::Log::Info(fmt::format("scale{} {}", scale.x, scale.y));
}

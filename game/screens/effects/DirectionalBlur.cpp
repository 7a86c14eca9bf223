/*
 * Feeds a blur material its centre and a strength scaled by the screen's density, and turns the
 * effect off when it has no shader name.
 */
#include "game/screens/effects/DirectionalBlur.h"

#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(DirectionalBlur);

void DirectionalBlur::Reflect(platform::TypeBuilder<DirectionalBlur>& type) {
    type.Base<ScreenEffect>()
        .Field("Progress", &DirectionalBlur::Progress)
        .Field("blurStrength", &DirectionalBlur::blurStrength)
        .Field("ScreenSpaceCenter", &DirectionalBlur::ScreenSpaceCenter);
}

float DirectionalBlur::Dpi() {
    const float dpi = platform::Screen::Dpi();
    return dpi > 0 ? dpi : DefaultDpi;
}

void DirectionalBlur::OnCreate() {
    // The base creates the material that the last line of this method writes to.
    ScreenEffect::OnCreate();
    // The headless renderer has every shader but an unnamed one.
    if (shader.empty()) {
        SetEnabled(false);
        platform::Log::Error("Shader not supported");
        return;
    }
    material->SetFloat("_ScreenDensity", Dpi());
}

void DirectionalBlur::SetProperties(platform::Material& target) {
    target.SetVector("_Center", glm::vec4(ScreenSpaceCenter, 0, 0));
    // Progress 0.5 and blurStrength 2 at the default 458 dpi give 458.
    target.SetFloat("_Progress", Progress * blurStrength * Dpi());
}

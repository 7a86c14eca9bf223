/*
 * Makes the material on creation and refreshes its properties both in OnAfterFrame and again in
 * RenderImage just before the copy; while there is no material the refresh is skipped.
 */
#include "game/screens/effects/ScreenEffect.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/Graphics.h"

void ScreenEffect::Reflect(platform::TypeBuilder<ScreenEffect>& type) {
    type.Field("shader", &ScreenEffect::shader);
}

void ScreenEffect::OnCreate() {
    material = std::make_shared<platform::Material>(shader);
}

void ScreenEffect::OnAfterFrame() {
    if (material) SetProperties(*material);
}

void ScreenEffect::RenderImage(const platform::Texture& source,
                               const std::shared_ptr<platform::RenderTexture>& destination) {
    if (material) SetProperties(*material);
    platform::Graphics::Blit(source, destination);
}

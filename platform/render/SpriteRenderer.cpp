/*
 * Starts each sprite renderer on one white material shared for the run, and lists the fields that
 * reflection adds to those of Renderer.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

namespace platform {

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
    // Per run, so a test that tints the shared asset does not tint the next run's sprites.
    static RunState<std::shared_ptr<Material>> material;
    // A reference to the run's own slot, so the material assigned below is what later calls find.
    std::shared_ptr<Material>& shared = material.Get();
    if (!shared) {
        shared = std::make_shared<Material>(kDefaultShaderName, kDefaultMaterialName);
        shared->SetMainColor(Color::White());
    }
    return shared;
}

SpriteRenderer::SpriteRenderer() {
    // Set as a shared material, so the first Materials call replaces it with a copy and leaves the
    // other sprites alone.
    SetSharedMaterial(DefaultMaterial());
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY)
        .Field("sortingOrder", &SpriteRenderer::_sortingOrder);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::SpriteRenderer);

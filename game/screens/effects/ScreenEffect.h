#pragma once
// The base of the full-screen image effects on a camera: a material made from the effect's shader when the effect
// is created, whose properties the effect sets from its fields (driven by animations) on every frame, before the
// frame's cameras render. RenderImage copies a camera's image through the material; the headless renderer draws
// no image, so the copy keeps the pixels as they are and the material's properties are what the effect leaves.

#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class ScreenEffect : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ScreenEffect>& type);

    // Sets the properties and copies the image into the destination.
    void RenderImage(const platform::Texture& source, const std::shared_ptr<platform::RenderTexture>& destination);
    const std::shared_ptr<platform::Material>& EffectMaterial() const { return material; }

    // The shader by name.
    std::string shader;

protected:
    void OnCreate() override;
    void OnAfterFrame() override;
    // This frame's property values.
    virtual void SetProperties(platform::Material& target) = 0;

    std::shared_ptr<platform::Material> material;
};

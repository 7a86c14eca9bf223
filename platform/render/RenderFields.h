#pragma once
// How content files write the render model's values: enums by name, sprites and materials by their library names.
// Include it where a type lists a field of these kinds.

#include <memory>
#include <string>

#include "platform/render/AssetFieldTraits.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"

namespace platform {

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr EnumEntry<CameraClearFlags> Entries[] = {{CameraClearFlags::Skybox, "Skybox"},
                                                              {CameraClearFlags::SolidColor, "SolidColor"},
                                                              {CameraClearFlags::Depth, "Depth"},
                                                              {CameraClearFlags::Nothing, "Nothing"}};
};

template <>
struct EnumNames<ShadowCastingMode> {
    static constexpr EnumEntry<ShadowCastingMode> Entries[] = {{ShadowCastingMode::Off, "Off"},
                                                               {ShadowCastingMode::On, "On"},
                                                               {ShadowCastingMode::TwoSided, "TwoSided"},
                                                               {ShadowCastingMode::ShadowsOnly, "ShadowsOnly"}};
};

template <>
struct EnumNames<LightType> {
    static constexpr EnumEntry<LightType> Entries[] = {
        {LightType::Directional, "Directional"}, {LightType::Point, "Point"}, {LightType::Spot, "Spot"}};
};

template <>
struct EnumNames<LightShadows> {
    static constexpr EnumEntry<LightShadows> Entries[] = {
        {LightShadows::None, "None"}, {LightShadows::Hard, "Hard"}, {LightShadows::Soft, "Soft"}};
};

struct SpriteNaming {
    static constexpr const char* kTypeName = "sprite";
    static std::string NameOf(const Sprite& sprite) { return sprite.Name(); }
    static std::shared_ptr<Sprite> Load(const std::string& name) { return SpriteLibrary::Current().Load(name); }
};

struct MaterialNaming {
    static constexpr const char* kTypeName = "material";
    static std::string NameOf(const Material& material) { return material.Name(); }
    static std::shared_ptr<Material> Load(const std::string& name) { return MaterialLibrary::Current().Load(name); }
};

template <>
struct FieldTraits<std::shared_ptr<Sprite>> : AssetFieldTraits<std::shared_ptr<Sprite>, SpriteNaming> {};
template <>
struct FieldTraits<std::shared_ptr<Material>> : AssetFieldTraits<std::shared_ptr<Material>, MaterialNaming> {};

}  // namespace platform

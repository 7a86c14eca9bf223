#pragma once
// How content files write the render model's values: enums by name, sprites and materials by their library names,
// textures by the name of their image under sprites/ ("ui/avatar" for sprites/ui/avatar.png) and rectangles as
// [x, y, width, height]. Include it where a type lists a field of these kinds.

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
#include "platform/render/Texture.h"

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

// Only images of the sprite library have names that load; a render texture made at run time saves its name, which
// no file can read back.
struct TextureNaming {
    static constexpr const char* kTypeName = "texture";
    static std::string NameOf(const Texture& texture) { return texture.Name(); }
    static std::shared_ptr<Texture> Load(const std::string& name) {
        return SpriteLibrary::Current().LoadTexture(name + ".png");
    }
};

template <>
struct FieldTraits<Rect> {
    static std::string TypeName() { return "rect"; }
    static const ValueShape& Shape() { return reflect_detail::NumberArrayShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(const Rect& value) {
        return FieldTraits<glm::vec4>::Save(glm::vec4(value.x, value.y, value.width, value.height));
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, Rect& value, LoadContext& context) {
        if (!node.IsArray() || node.Count() != 4) {
            reflect_detail::Expected(node, "a rectangle [x, y, width, height]", context);
        }
        glm::vec4 read(value.x, value.y, value.width, value.height);
        FieldTraits<glm::vec4>::Load(node, read, context);
        value = Rect(read.x, read.y, read.z, read.w);
    }
};

template <>
struct FieldTraits<std::shared_ptr<Sprite>> : AssetFieldTraits<std::shared_ptr<Sprite>, SpriteNaming> {};
template <>
struct FieldTraits<std::shared_ptr<Material>> : AssetFieldTraits<std::shared_ptr<Material>, MaterialNaming> {};
template <>
struct FieldTraits<std::shared_ptr<Texture>> : AssetFieldTraits<std::shared_ptr<Texture>, TextureNaming> {};

}  // namespace platform

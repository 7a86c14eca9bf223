#pragma once
// A shader by name with its named properties. Materials are assets: one material shared by many renderers is the
// point of a shared material, so they are held by std::shared_ptr; a renderer asked for its own materials makes
// copies (see Renderer). Copying a material copies its name, shader and values.

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/MaterialProperties.h"

namespace platform {

class Material {
public:
    // Where the engine's standard shaders keep the main colour and texture.
    static constexpr std::string_view kColorProperty = "_Color";
    static constexpr std::string_view kMainTextureProperty = "_MainTex";

    explicit Material(std::string shaderName = "Standard", std::string name = {})
        : _shaderName(std::move(shaderName)), _name(std::move(name)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& ShaderName() const { return _shaderName; }
    void SetShaderName(std::string shaderName) { _shaderName = std::move(shaderName); }

    MaterialProperties& Properties() { return _properties; }
    const MaterialProperties& Properties() const { return _properties; }
    bool HasProperty(std::string_view name) const { return _properties.Has(name); }

    void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }
    float GetFloat(std::string_view name) const { return _properties.GetFloat(name); }
    void SetInt(std::string_view name, int value) { _properties.SetInt(name, value); }
    int GetInt(std::string_view name) const { return _properties.GetInt(name); }
    void SetColor(std::string_view name, const Color& value) { _properties.SetColor(name, value); }
    Color GetColor(std::string_view name) const { return _properties.GetColor(name); }
    void SetVector(std::string_view name, const glm::vec4& value) { _properties.SetVector(name, value); }
    glm::vec4 GetVector(std::string_view name) const { return _properties.GetVector(name); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        _properties.SetTexture(name, std::move(value));
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return _properties.GetTexture(name); }

    // "_Color" and "_MainTex".
    Color GetMainColor() const { return GetColor(kColorProperty); }
    void SetMainColor(const Color& color) { SetColor(kColorProperty, color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTextureProperty, std::move(texture)); }

private:
    std::string _shaderName;
    std::string _name;
    MaterialProperties _properties;
};

}  // namespace platform

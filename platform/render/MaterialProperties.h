#pragma once
// Named shader values (floats, colours, vectors, textures), the content of a material and of a property block. Reading
// a name that is missing, or that holds another kind of value, gives the kind's zero (no texture for textures);
// setting a name replaces whatever it held. Integers are kept as floats, as the engine's shaders do.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <glm/glm.hpp>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace platform {

class MaterialProperties {
public:
    using Value = std::variant<float, Color, glm::vec4, std::shared_ptr<Texture>>;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    float GetFloat(std::string_view name) const { return Read<float>(name); }
    void SetInt(std::string_view name, int value) { Set(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(Read<float>(name)); }
    void SetColor(std::string_view name, const Color& value) { Set(name, value); }
    Color GetColor(std::string_view name) const { return Read<Color>(name); }
    void SetVector(std::string_view name, const glm::vec4& value) { Set(name, value); }
    glm::vec4 GetVector(std::string_view name) const { return Read<glm::vec4>(name); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return Read<std::shared_ptr<Texture>>(name); }

    bool Has(std::string_view name) const { return _values.find(name) != _values.end(); }
    // The value under a name, or null.
    const Value* Find(std::string_view name) const;
    bool Remove(std::string_view name);
    void Clear() { _values.clear(); }
    bool IsEmpty() const { return _values.empty(); }
    size_t Count() const { return _values.size(); }
    // By name, in name order.
    const std::map<std::string, Value, std::less<>>& Values() const { return _values; }
    // The block's values written over these.
    void Overlay(const MaterialProperties& over);

    bool operator==(const MaterialProperties&) const = default;

private:
    void Set(std::string_view name, Value value);
    template <class T>
    T Read(std::string_view name) const {
        const Value* value = Find(name);
        if (value)
            if (const T* typed = std::get_if<T>(value)) return *typed;
        return T{};
    }

    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace platform

/*
 * Stores typed values in one name-ordered map, where a name has a single slot whatever its type,
 * so setting a colour over a float drops the float.
 */
#include "platform/render/MaterialProperties.h"

namespace platform {

const MaterialProperties::Value* MaterialProperties::Find(std::string_view name) const {
    auto found = _values.find(name);
    return found == _values.end() ? nullptr : &found->second;
}

bool MaterialProperties::Remove(std::string_view name) {
    auto found = _values.find(name);
    if (found == _values.end()) return false;
    _values.erase(found);
    return true;
}

void MaterialProperties::Overlay(const MaterialProperties& over) {
    // Names that the other set lacks keep their present values.
    for (const auto& [name, value] : over._values) _values.insert_or_assign(name, value);
}

void MaterialProperties::Set(std::string_view name, Value value) {
    // Looking up by view first means a string key is built only for a new name.
    auto found = _values.find(name);
    if (found == _values.end())
        _values.emplace(std::string(name), std::move(value));
    else
        found->second = std::move(value);
}

}  // namespace platform

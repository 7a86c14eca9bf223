#include "platform/reflect/TypeInfo.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/reflect/LoadContext.h"
#include "platform/reflect/SettingsAsset.h"

namespace platform {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONObjectPtr;

JSONNodePtr FieldInfo::Get(const void* instance) const {
    return _get(instance);
}

void FieldInfo::Set(void* instance, const JSONNode& value, LoadContext& context) const {
    auto scope = context.Field(_name);
    if (!_set) context.Fail("the property is read-only");
    _set(instance, value, context);
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const FieldInfo& field : _fields) {
        if (field.Name() == name) return &field;
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    if (this == &other) return true;
    for (const TypeInfo* base : _bases) {
        if (base->IsA(other)) return true;
    }
    return false;
}

Component& TypeInfo::AddTo(SceneObject& object) const {
    if (!_addTo) throw std::logic_error(_fullName + " is not a component type that files can add");
    return _addTo(object);
}

std::shared_ptr<SettingsAsset> TypeInfo::CreateAsset() const {
    if (!_createAsset) throw std::logic_error(_fullName + " is not a settings asset type that files can make");
    return _createAsset();
}

JSONObjectPtr TypeInfo::SaveFields(const void* instance) const {
    auto fields = JSONObject::Make();
    // Set, not Add: Add would drop the nulls of empty references and optionals, and empty strings.
    for (const FieldInfo& field : _fields) fields->Set(field.Name(), field.Get(instance));
    return fields;
}

void TypeInfo::LoadFields(void* instance, const JSONNode& fields, LoadContext& context) const {
    const auto* object = dynamic_cast<const JSONObject*>(&fields);
    if (!object) context.Fail(fmt::format("the fields of {} must be an object", _shortName));
    for (const auto& [name, value] : object->Members()) {
        const FieldInfo* field = FindField(name);
        if (!field) {
            auto scope = context.Field(name);
            context.Fail(fmt::format("{} has no field of this name", _shortName));
        }
        field->Set(instance, *value, context);
    }
}

}  // namespace platform

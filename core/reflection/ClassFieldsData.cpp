/*
 * Stores and returns one value whose storage is chosen at run time from a type's text. Reads and
 * writes resolve _type to a ReflectedType, let SlotFor map it to a slot, then convert between JSON
 * and that slot's member or pass the JSON node through as it is. The type must therefore be set
 * before the value; changing it afterwards makes reads look in another slot without moving what
 * was stored.
 */
#include "core/reflection/ClassFieldsData.h"

#include <fmt/format.h>

#include "core/log/ZorbelLog.h"
#include "core/reflection/IntrospectionExtensions.h"
#include "platform/reflect/Reflect.h"
#include "platform/reflect/TypeName.h"
#include "platform/scene/SceneManager.h"

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONString;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

ClassFieldsData::ClassFieldsData(std::string fieldName, const Value& value, const ReflectedType& type)
    : name(std::move(fieldName)), _type(type.FullName()) {
    // Relies on _type being set by the initialiser list. A value that does not fit the type throws
    // out of the constructor.
    SetValueBoxed(value);
}

const ReflectedType* ClassFieldsData::type() const {
    // Looked up from the text on each call, so SetType or a freshly loaded _type takes effect at
    // once.
    return IntrospectionExtensions::GetTypeFromString(_type);
}

ClassFieldsData::Slot ClassFieldsData::SelectedSlot() const {
    return SlotFor(type());
}

ClassFieldsData::Slot ClassFieldsData::SlotFor(const ReflectedType* type) {
    // A type text that resolves to nothing still has a slot, so its value is kept as JSON.
    if (!type) return Slot::OtherTypes;
    if (type->Is(typeid(int32_t))) return Slot::Int;
    if (type->Is(typeid(float))) return Slot::Float;
    if (type->Is(typeid(double))) return Slot::Double;
    if (type->Is(typeid(int64_t))) return Slot::Long;
    if (type->Is(typeid(uint32_t))) return Slot::UInt;
    if (type->Is(typeid(std::string))) return Slot::String;
    if (type->Is(typeid(bool))) return Slot::Bool;
    // Tested before the engine object and enum checks, so a list lands in OtherTypes whatever
    // those would say of it.
    if (type->IsList()) return Slot::OtherTypes;
    if (type->IsEngineObject()) return Slot::EngineObject;
    if (type->Is(typeid(glm::vec2))) return Slot::Vector2;
    if (type->Is(typeid(glm::vec3))) return Slot::Vector3;
    if (type->IsEnum()) return Slot::Enum;
    return Slot::OtherTypes;
}

bool ClassFieldsData::IsTypedSlot(Slot slot) {
    // String is left out although it has its own member: it can hold nothing, so SetValueBoxed
    // deals with it before asking here.
    return slot != Slot::EngineObject && slot != Slot::Enum && slot != Slot::OtherTypes && slot != Slot::String;
}

ClassFieldsData::Value* ClassFieldsData::JSONSlot(Slot slot) {
    switch (slot) {
        case Slot::EngineObject:
            return &_engineObject;
        case Slot::Enum:
            return &_enum;
        default:
            // Typed slots and String would end up here as well, so callers have to handle those
            // first.
            return &_otherTypes;
    }
}

const ClassFieldsData::Value* ClassFieldsData::JSONSlot(Slot slot) const {
    // The cast is harmless because the other overload just picks an address, and the result is
    // const again.
    return const_cast<ClassFieldsData*>(this)->JSONSlot(slot);
}

void ClassFieldsData::PrepareContext(platform::LoadContext& context) {
    platform::SceneManager* scenes = platform::SceneManager::TryCurrent();
    if (!scenes) return;
    // The resolver captures a raw pointer, so the context must not outlive the scene manager;
    // FromJSON keeps its context local. Without a current manager no resolver is set.
    context.SetResolver([scenes](std::string_view path) { return scenes->FindByPath(path, true); });
}

void ClassFieldsData::SetValueBoxed(const Value& value) {
    const Slot slot = SelectedSlot();
    // A null pointer, a JSON null and a node reporting IsNone all count as no value.
    const bool nothing = !value || value->IsNull() || value->IsNone();
    if (slot == Slot::String) {
        if (nothing) {
            // Clearing the optional keeps "no text" distinct from an empty text, which is stored
            // as "".
            _string.reset();
        } else if (value->IsString()) {
            _string = value->Value();
        } else {
            // Nothing is converted to text: a JSON number 5 is refused rather than stored as "5".
            throw InvalidCastException();
        }
        return;
    }
    // These slots share the node instead of copying it, so later edits to it show in the stored
    // value. Any form of nothing is stored as a null pointer.
    if (!IsTypedSlot(slot)) {
        *JSONSlot(slot) = nothing ? nullptr : value;
        return;
    }
    // Typed members have no empty state, so storing nothing in an integer throws instead of
    // quietly becoming 0.
    if (nothing) throw std::invalid_argument("the value of '" + name + "' cannot be nothing for a " + _type);
    // FromJSON picks the conversion from the type of the member passed to it, so each case must
    // name the member that GetValue reads for the same slot. Content that does not load surfaces
    // as InvalidCastException.
    switch (slot) {
        case Slot::Int:
            return FromJSON(*value, _int);
        case Slot::Float:
            return FromJSON(*value, _float);
        case Slot::Double:
            return FromJSON(*value, _double);
        case Slot::Long:
            return FromJSON(*value, _long);
        case Slot::UInt:
            return FromJSON(*value, _uint);
        case Slot::Bool:
            return FromJSON(*value, _bool);
        case Slot::Vector2:
            return FromJSON(*value, _vector2);
        case Slot::Vector3:
            return FromJSON(*value, _vector3);
        default:
            return;
    }
}

ClassFieldsData::Value ClassFieldsData::GetValue() const {
    using platform::FieldTraits;
    // A typed slot is converted on each call, so editing the returned node does not reach the
    // member. The default case returns the stored node itself, where an edit does.
    switch (const Slot slot = SelectedSlot()) {
        case Slot::Int:
            return FieldTraits<int32_t>::Save(_int);
        case Slot::Float:
            return FieldTraits<float>::Save(_float);
        case Slot::Double:
            return FieldTraits<double>::Save(_double);
        case Slot::Long:
            return FieldTraits<int64_t>::Save(_long);
        case Slot::UInt:
            return FieldTraits<uint32_t>::Save(_uint);
        case Slot::Bool:
            return FieldTraits<bool>::Save(_bool);
        case Slot::Vector2:
            return FieldTraits<glm::vec2>::Save(_vector2);
        case Slot::Vector3:
            return FieldTraits<glm::vec3>::Save(_vector3);
        case Slot::String:
            return _string ? std::make_shared<JSONString>(*_string) : nullptr;
        default:
            return *JSONSlot(slot);
    }
}

void ClassFieldsData::LogMismatch(const std::string& stored, const std::string& requested) {
    // The LogSource argument makes this a tagged line, which keeps its error level; an untagged
    // LogError would drop to plain level and depend on the zorbel tag being on.
    ZorbelLog::LogError(LogSource::Shop, "Data is of type \"" + stored + "\" and the requested type is \"" + requested +
                                             "\"... returning default(" + requested + ")");
}

std::string ClassFieldsData::ToString() const {
    const std::string head = std::string(platform::ShortTypeName(_type)) + " " + name + " = ";
    const Value value = GetValue();
    if (!value || value->IsNull()) return head + "null";
    // Cases listed here print from the member rather than its JSON: a bool shows as True or False,
    // and a Vector2 of 1.5 and 2.5 as "(1.5, 2.5)".
    switch (SelectedSlot()) {
        case Slot::Bool:
            return head + (_bool ? "True" : "False");
        case Slot::Float:
            return head + fmt::format("{}", _float);
        case Slot::Vector2:
            return head + fmt::format("({}, {})", _vector2.x, _vector2.y);
        case Slot::Vector3:
            return head + fmt::format("({}, {}, {})", _vector3.x, _vector3.y, _vector3.z);
        default:
            // Text is printed by its bare value, anything else by its JSON text.
            return head + (value->IsString() ? value->Value() : value->ToString());
    }
}

void ClassFieldsData::Reflect(platform::TypeBuilder<ClassFieldsData>& type) {
    // All slots are registered, not just the selected one. _type has to be among them, since
    // without it a loaded record could not tell which slot holds its value.
    type.Field("name", &ClassFieldsData::name)
        .Field("_int", &ClassFieldsData::_int)
        .Field("_float", &ClassFieldsData::_float)
        .Field("_double", &ClassFieldsData::_double)
        .Field("_long", &ClassFieldsData::_long)
        .Field("_uint", &ClassFieldsData::_uint)
        .Field("_string", &ClassFieldsData::_string)
        .Field("_bool", &ClassFieldsData::_bool)
        .Field("_engineObject", &ClassFieldsData::_engineObject)
        .Field("_vector2", &ClassFieldsData::_vector2)
        .Field("_vector3", &ClassFieldsData::_vector3)
        .Field("_enum", &ClassFieldsData::_enum)
        .Field("_otherTypes", &ClassFieldsData::_otherTypes)
        .Field("_type", &ClassFieldsData::_type);
}

SKYDASH_REGISTER_STRUCT(ClassFieldsData);

#pragma once
// One named value of any type, kept in the slot its type selects so that it can sit in a settings asset: the shop
// items list and copy their public fields through it, and keep their editor field records as a list of it.
//
// The stored type (`_type`, its text form, see ReflectedType) picks the slot: 32-bit integer, float, double, 64-bit
// integer, unsigned 32-bit integer, text and bool have typed slots, as do the 2D and 3D vectors; lists, the engine's
// objects (components, settings assets, references to scene objects), enums and every other type keep their value in
// its JSON form. The untyped value ("boxed") is that JSON form for every slot.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <glm/glm.hpp>

#include "core/class/InvalidCastException.h"
#include "core/reflection/JSONValueField.h"
#include "core/reflection/ReflectedType.h"
#include "platform/json/JSON.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/LoadContext.h"

namespace platform {
template <class T>
class TypeBuilder;
}

// A value of one type read or stored as another: the library's one cast error.
using Orvane::Tools::Class::InvalidCastException;

class ClassFieldsData {
public:
    using Value = Orvane::Libs::JSON::JSONNodePtr;
    enum class Slot { Int, Float, Double, Long, UInt, String, Bool, EngineObject, Vector2, Vector3, Enum, OtherTypes };

    std::string name;
    int32_t _int = 0;
    float _float = 0;
    double _double = 0;
    int64_t _long = 0;
    uint32_t _uint = 0;
    std::optional<std::string> _string;
    bool _bool = false;
    Value _engineObject;
    glm::vec2 _vector2{0.0f};
    glm::vec3 _vector3{0.0f};
    Value _enum;
    Value _otherTypes;
    // The stored type's text form.
    std::string _type;

    ClassFieldsData() = default;
    // A boxed value (its JSON form), as the listings read it from an object.
    ClassFieldsData(std::string name, const Value& value, const ReflectedType& type);
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Value>)
        ClassFieldsData(std::string fieldName, const T& value, const ReflectedType& type)
        : name(std::move(fieldName)), _type(type.FullName()) {
        SetValue(value);
    }

    // The stored type, read back from its text (null when no type has that text).
    const ReflectedType* type() const;
    void SetType(const ReflectedType& type) { _type = type.FullName(); }
    // The slot the stored type selects.
    Slot SelectedSlot() const;

    // Stores the value in the selected slot. A typed slot takes a value of exactly its type; another type throws
    // InvalidCastException and nothing (nullptr) throws std::invalid_argument. The other slots take any value with
    // field conversions, or nothing.
    template <class T>
    void SetValue(const T& value);
    // The boxed form: a typed slot's value converted to JSON for a typed slot.
    void SetValueBoxed(const Value& value);
    Value GetValue() const;
    // The value as T when T is the stored type or related to it by derivation; otherwise the mismatch is logged under
    // the Shop tag and T's default comes back. A value that does not convert to T throws InvalidCastException.
    template <class T>
    T GetValue() const;

    // "<last part of the type> <name> = <value>", or "... = null" when there is no value.
    std::string ToString() const;

    static void Reflect(platform::TypeBuilder<ClassFieldsData>& type);

    // Lets references resolve against the current scenes, by path; every field value read from JSON here uses it.
    static void PrepareContext(platform::LoadContext& context);

private:
    static Slot SlotFor(const ReflectedType* type);
    // The slot's own C++ type for the typed slots.
    static bool IsTypedSlot(Slot slot);
    Value* JSONSlot(Slot slot);
    const Value* JSONSlot(Slot slot) const;
    static void LogMismatch(const std::string& stored, const std::string& requested);
    static void FromJSON(const Orvane::Libs::JSON::JSONNode& node, auto& target) {
        platform::LoadContext context("ClassFieldsData");
        PrepareContext(context);
        try {
            platform::FieldTraits<std::remove_cvref_t<decltype(target)>>::Load(node, target, context);
            context.ResolveReferences();
        } catch (const platform::ContentError&) {
            throw InvalidCastException();
        }
    }
};

// ---- Templates ----

template <class T>
void ClassFieldsData::SetValue(const T& value) {
    using U = std::remove_cvref_t<T>;
    const Slot slot = SelectedSlot();
    if constexpr (std::is_same_v<U, Value>) {
        SetValueBoxed(value);
    } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
        SetValueBoxed(nullptr);
    } else {
        auto store = [&](auto& target) {
            using Target = std::remove_cvref_t<decltype(target)>;
            if constexpr (std::is_same_v<U, Target>) {
                target = value;
            } else {
                throw InvalidCastException();
            }
        };
        switch (slot) {
            case Slot::Int:
                return store(_int);
            case Slot::Float:
                return store(_float);
            case Slot::Double:
                return store(_double);
            case Slot::Long:
                return store(_long);
            case Slot::UInt:
                return store(_uint);
            case Slot::Bool:
                return store(_bool);
            case Slot::Vector2:
                return store(_vector2);
            case Slot::Vector3:
                return store(_vector3);
            case Slot::String:
                if constexpr (std::is_convertible_v<const U&, std::string_view>) {
                    _string = std::string(std::string_view(value));
                    return;
                } else {
                    throw InvalidCastException();
                }
            default:
                if constexpr (platform::HasFieldTraits<U>) {
                    *JSONSlot(slot) = platform::FieldTraits<U>::Save(value);
                    return;
                } else {
                    throw InvalidCastException();
                }
        }
    }
}

template <class T>
T ClassFieldsData::GetValue() const {
    using U = std::remove_cvref_t<T>;
    const ReflectedType* stored = type();
    const ReflectedType& requested = ReflectedType::Of<U>();
    if (!stored || !stored->IsRelatedTo(requested)) {
        LogMismatch(stored ? stored->FullName() : _type, requested.FullName());
        return U{};
    }
    const Value boxed = GetValue();
    if (!boxed || boxed->IsNull()) return U{};
    if constexpr (std::is_same_v<U, Value>) {
        return boxed;
    } else if constexpr (platform::HasFieldTraits<U>) {
        U value{};
        FromJSON(*boxed, value);
        return value;
    } else {
        throw InvalidCastException();
    }
}

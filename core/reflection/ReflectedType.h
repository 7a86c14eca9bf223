#pragma once
// A value's type as the reflection helpers see it: the text form that names it (a registered type's full name such
// as "Orvane.Vorp.Shop.ShopItem", else the field kinds' own name: "int32", "string", "vec3", "list<string>", an
// enum's name), the C++ type, and the field kind that says how its values travel as JSON. Every description lives
// for the process and is shared, so a pointer to one may be kept; GetTypeFromString reads a text form back to the
// same description.

#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/SettingsAsset.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeInfo.h"

class ReflectedType {
public:
    const std::string& FullName() const { return _fullName; }
    const std::type_info& CppType() const { return *_cppType; }
    platform::FieldKind Kind() const { return _kind; }
    // The description of a type with a Reflect function, else null.
    const platform::TypeInfo* Record() const { return _record; }
    // A component, a settings asset, or a reference to a scene object or component: the engine's objects.
    bool IsEngineObject() const { return _engineObject; }
    bool IsEnum() const { return _kind == platform::FieldKind::Enum; }
    bool IsList() const { return _kind == platform::FieldKind::List; }

    bool Is(const std::type_info& type) const { return *_cppType == type; }
    // The same type, or record types one of which derives from the other.
    bool IsRelatedTo(const ReflectedType& other) const;

    // The description of T (made once per type).
    template <class T>
    static const ReflectedType& Of();
    // The description of a field's value type, as the registry lists it.
    static const ReflectedType& OfField(const platform::FieldInfo& field);
    // The description of a registered type.
    static const ReflectedType& OfRecord(const platform::TypeInfo& type);
    // A description already made under that text form (the first made, when two types share one), or null.
    static const ReflectedType* FindMade(const std::string& fullName);

private:
    ReflectedType() = default;
    static const ReflectedType& Intern(const ReflectedType& made);
    static std::string FieldTypeName(const platform::FieldInfo& field);

    std::string _fullName;
    const std::type_info* _cppType = &typeid(void);
    platform::FieldKind _kind = platform::FieldKind::Other;
    const platform::TypeInfo* _record = nullptr;
    bool _engineObject = false;
};

template <class T>
const ReflectedType& ReflectedType::Of() {
    using U = std::remove_cvref_t<T>;
    static const ReflectedType& type = []() -> const ReflectedType& {
        if constexpr (platform::Reflectable<U>) {
            return OfRecord(platform::TypeOf<U>());
        } else {
            ReflectedType made;
            made._cppType = &typeid(U);
            if constexpr (platform::HasFieldTraits<U>) {
                made._fullName = platform::FieldTraits<U>::TypeName();
                made._kind = platform::reflect_detail::KindOf<U>();
            } else {
                made._fullName = platform::DottedTypeName(typeid(U));
            }
            made._engineObject =
                made._kind == platform::FieldKind::ObjectRef || made._kind == platform::FieldKind::ComponentRef ||
                std::is_base_of_v<platform::Component, U> || std::is_base_of_v<platform::SettingsAsset, U>;
            return Intern(made);
        }
    }();
    return type;
}

#pragma once
// Treats an object's fields as data, over the type registry (platform/reflect): lists its fields or properties as
// ClassFieldsData records, finds a field or property by name up the base types, sets a public field by name, reads
// type names back to types through a locked cache, and tells list types apart. The shop items print themselves and
// copy their public fields with it; the developer console's inspector lists and edits fields with it.
//
// An object is anything the registry describes: a registered component or settings asset (its most derived type is
// used), or any type with a Reflect function. Fields named like private members ("_speed") count as non-public.
// Properties (TypeBuilder::Property) are listed apart from fields. The registry knows no static members.

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/engine/ArgumentNullException.h"
#include "core/reflection/ClassFieldsData.h"
#include "core/reflection/ReflectedType.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/SettingsAsset.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"

enum class BindingFlags : uint32_t {
    Default = 0,
    DeclaredOnly = 2,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
};

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
}

// An object as the registry sees it: its description and the pointer its field functions take.
struct ReflectedObject {
    const platform::TypeInfo* type = nullptr;
    void* instance = nullptr;

    explicit operator bool() const { return type && instance; }

    template <class T>
    static ReflectedObject Of(const T* object);
};

class IntrospectionExtensions {
public:
    using Names = std::vector<std::string>;

    static constexpr BindingFlags kPublicInstance = BindingFlags::Public | BindingFlags::Instance;
    static constexpr BindingFlags kAllInstance =
        BindingFlags::Public | BindingFlags::NonPublic | BindingFlags::Instance;
    static constexpr BindingFlags kDeclaredInstance = kAllInstance | BindingFlags::DeclaredOnly;

    // One record per field found with the flags, in the registry's order, without the ignored names (compared
    // exactly). A field whose value cannot be read is logged as an error and left out. A missing object gives an
    // empty list.
    static std::vector<ClassFieldsData> GetAllFields(const ReflectedObject& atype, BindingFlags flags = kAllInstance,
                                                     const Names& namesToIgnore = {});
    // GetAllFields of the public instance fields; the flags argument is not used.
    static std::vector<ClassFieldsData> GetPublicFields(const ReflectedObject& atype,
                                                        BindingFlags flags = kPublicInstance,
                                                        const Names& namesToIgnore = {});
    static std::vector<ClassFieldsData> GetAllProperties(const ReflectedObject& atype,
                                                         BindingFlags flags = kDeclaredInstance,
                                                         const Names& namesToIgnore = {});
    static std::vector<ClassFieldsData> GetPublicProperties(const ReflectedObject& atype,
                                                            BindingFlags flags = kPublicInstance,
                                                            const Names& namesToIgnore = {});
    // The field (or property) of that name on the object's type or, failing that, on its nearest base that has one.
    static const platform::FieldInfo* GetField(const ReflectedObject& obj, std::string_view name,
                                               BindingFlags flags = kDeclaredInstance);
    static const platform::FieldInfo* GetProperty(const ReflectedObject& obj, std::string_view name,
                                                  BindingFlags flags = kDeclaredInstance);

    template <class T>
    static std::vector<ClassFieldsData> GetAllFields(const T* atype, BindingFlags flags = kAllInstance,
                                                     const Names& namesToIgnore = {}) {
        return GetAllFields(ReflectedObject::Of(atype), flags, namesToIgnore);
    }
    template <class T>
    static std::vector<ClassFieldsData> GetPublicFields(const T* atype, BindingFlags flags = kPublicInstance,
                                                        const Names& namesToIgnore = {}) {
        return GetPublicFields(ReflectedObject::Of(atype), flags, namesToIgnore);
    }
    template <class T>
    static std::vector<ClassFieldsData> GetAllProperties(const T* atype, BindingFlags flags = kDeclaredInstance,
                                                         const Names& namesToIgnore = {}) {
        return GetAllProperties(ReflectedObject::Of(atype), flags, namesToIgnore);
    }
    template <class T>
    static std::vector<ClassFieldsData> GetPublicProperties(const T* atype, BindingFlags flags = kPublicInstance,
                                                            const Names& namesToIgnore = {}) {
        return GetPublicProperties(ReflectedObject::Of(atype), flags, namesToIgnore);
    }
    template <class T>
    static const platform::FieldInfo* GetField(const T* obj, std::string_view name,
                                               BindingFlags flags = kDeclaredInstance) {
        return GetField(ReflectedObject::Of(obj), name, flags);
    }
    template <class T>
    static const platform::FieldInfo* GetProperty(const T* obj, std::string_view name,
                                                  BindingFlags flags = kDeclaredInstance) {
        return GetProperty(ReflectedObject::Of(obj), name, flags);
    }

    // Sets the object's public field of that name (inherited ones included): false, with nothing changed, when there
    // is none. A value of the field's own type is stored as it is; any other goes through the field's conversions
    // (so an optional field takes its underlying type, and a boxed ClassFieldsData value fits its field); nothing
    // (nullptr) clears the field. The object must be present (ArgumentNullException).
    template <class T, class V>
    static bool SetFieldValue(T* obj, std::string_view name, const V& value);

    // The type of that text form, or nothing; looked up once per name and process (misses too).
    static const ReflectedType* GetTypeFromString(const std::string& typeName);
    static bool IsList(const ReflectedType& type) { return type.IsList(); }
    template <class T>
    static bool IsList() {
        return ReflectedType::Of<T>().IsList();
    }

private:
    static std::vector<ClassFieldsData> List(const ReflectedObject& atype, BindingFlags flags,
                                             const Names& namesToIgnore, bool properties);
    static const platform::FieldInfo* Find(const platform::TypeInfo& type, std::string_view name, BindingFlags flags,
                                           bool property);
    static const platform::FieldInfo* PublicField(const ReflectedObject& obj, std::string_view name);
    // Sets the field from JSON, resolving references against the current scenes.
    static void SetFromJSON(const platform::FieldInfo& field, void* instance, const Orvane::Libs::JSON::JSONNode& json);
    // The registry's search for a text form: registered types, then every registered field's value type.
    static const ReflectedType* Search(const std::string& typeName);
};

// ---- Templates ----

template <class T>
ReflectedObject ReflectedObject::Of(const T* object) {
    ReflectedObject result;
    if (!object) return result;
    T* mutableObject = const_cast<T*>(object);
    if constexpr (std::is_base_of_v<platform::Component, T>) {
        if (const platform::TypeInfo* type = platform::TypeRegistry::Get().TypeOfComponent(*object)) {
            return {type, type->Cast(static_cast<platform::Component&>(*mutableObject))};
        }
    } else if constexpr (std::is_base_of_v<platform::SettingsAsset, T>) {
        if (const platform::TypeInfo* type = platform::TypeRegistry::Get().Find(typeid(*object))) {
            return {type, type->Cast(static_cast<platform::SettingsAsset&>(*mutableObject))};
        }
    }
    if constexpr (platform::Reflectable<T>) {
        result.type = &platform::TypeOf<T>();
        result.instance = mutableObject;
    }
    return result;
}

template <class T, class V>
bool IntrospectionExtensions::SetFieldValue(T* obj, std::string_view name, const V& value) {
    if (!obj) throw Orvane::Tools::Engine::ArgumentNullException("obj");
    const ReflectedObject object = ReflectedObject::Of(obj);
    const platform::FieldInfo* field = PublicField(object, name);
    if (!field) return false;
    using U = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<U, std::nullptr_t>) {
        SetFromJSON(*field, object.instance, *platform::reflect_detail::NullNode());
    } else if constexpr (std::is_same_v<U, Orvane::Libs::JSON::JSONNodePtr>) {
        SetFromJSON(*field, object.instance, value ? *value : *platform::reflect_detail::NullNode());
    } else {
        if (U* storage = field->AddressAs<U>(object.instance)) {
            *storage = value;
        } else {
            static_assert(platform::HasFieldTraits<U>, "SetFieldValue takes values that the field kinds convert");
            SetFromJSON(*field, object.instance, *platform::FieldTraits<U>::Save(value));
        }
    }
    return true;
}

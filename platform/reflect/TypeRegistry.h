#pragma once
// Every registered type by name: components (which files add to objects), settings assets and plain structs.
// Registration runs from static initialisers through the macros below, so the registry is filled before main;
// afterwards it is only read, from any thread.
//
//   SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::ShopController);   // in the type's .cpp, at namespace scope
//   SKYDASH_REGISTER_ASSET(Orvane::Services::UI::Console::ConsoleTagEnablerObject);
//   SKYDASH_REGISTER_STRUCT(Orvane::Services::UI::Console::ConsoleTagEnablerObject::TagEnabler);
//
// Names are the full dotted name ("Orvane.Vorp.Shop.ShopController") or the short name ("ShopController"); a
// short name that two registered types share finds nothing, and the full name must be used.

#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeInfo.h"

namespace platform {

class TypeRegistry {
public:
    static TypeRegistry& Get();

    // Adds the type's description; the same type again is ignored. Throws std::logic_error when another type
    // already has its full name. Returns true, for the registration macros.
    bool Add(const TypeInfo& type);
    template <class T, TypeKind Kind>
    bool Register() {
        static_assert(Kind != TypeKind::Component || std::is_base_of_v<Component, T>,
                      "SKYDASH_REGISTER_COMPONENT takes a Component type");
        static_assert(Kind != TypeKind::Asset || std::is_base_of_v<SettingsAsset, T>,
                      "SKYDASH_REGISTER_ASSET takes a platform::SettingsAsset type");
        static_assert(
            Kind != TypeKind::Struct || (!std::is_base_of_v<Component, T> && !std::is_base_of_v<SettingsAsset, T>),
            "SKYDASH_REGISTER_STRUCT takes a plain struct");
        return Add(TypeOf<T>());
    }

    // By full name (dots or "::"), else by short name; null when unknown or when the short name is ambiguous.
    const TypeInfo* Find(std::string_view name) const;
    // Every registered type with this short name (or this full name).
    std::vector<const TypeInfo*> Matches(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    // The registered description of the component's own (most derived) type, or null.
    const TypeInfo* TypeOfComponent(const Component& component) const { return Find(typeid(component)); }
    // Every registered type, sorted by full name.
    std::vector<const TypeInfo*> Types() const;

private:
    TypeRegistry() = default;

    std::unordered_map<std::string, const TypeInfo*> _byFullName;
    std::unordered_map<std::string, std::vector<const TypeInfo*>> _byShortName;
    std::unordered_map<std::type_index, const TypeInfo*> _byType;
};

}  // namespace platform

#define SKYDASH_REFLECT_CONCAT_INNER(a, b) a##b
#define SKYDASH_REFLECT_CONCAT(a, b) SKYDASH_REFLECT_CONCAT_INNER(a, b)
#define SKYDASH_REGISTER_TYPE_AS(Type, Kind)                                              \
    namespace {                                                                           \
    [[maybe_unused]] const bool SKYDASH_REFLECT_CONCAT(skydashRegistered_, __COUNTER__) = \
        ::platform::TypeRegistry::Get().Register<Type, ::platform::TypeKind::Kind>();     \
    }                                                                                     \
    static_assert(true, "")

// Register a type by name, from its .cpp at namespace scope (the type's full C++ name is safest).
#define SKYDASH_REGISTER_COMPONENT(Type) SKYDASH_REGISTER_TYPE_AS(Type, Component)
#define SKYDASH_REGISTER_ASSET(Type) SKYDASH_REGISTER_TYPE_AS(Type, Asset)
#define SKYDASH_REGISTER_STRUCT(Type) SKYDASH_REGISTER_TYPE_AS(Type, Struct)

/*
 * Keeps three indexes over the same TypeInfo pointers: by full name, by short name and by C++
 * type. Add fills them together, and text lookups normalise the name with DottedName, then try the
 * full name before the short one.
 */
#include "platform/reflect/TypeRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "platform/reflect/TypeName.h"

namespace platform {

TypeRegistry& TypeRegistry::Get() {
    // Function-local: registrations run from static initialisers in any order.
    static TypeRegistry registry;
    return registry;
}

bool TypeRegistry::Add(const TypeInfo& type) {
    // This check precedes every insertion, so a name clash throws with all three maps unchanged.
    auto existing = _byFullName.find(type.FullName());
    if (existing != _byFullName.end()) {
        if (existing->second == &type) return true;
        throw std::logic_error("two registered types are named " + type.FullName());
    }
    // The maps hold addresses, not copies, so a description must live as long as the registry is
    // used.
    _byFullName.emplace(type.FullName(), &type);
    _byShortName[type.ShortName()].push_back(&type);
    _byType.emplace(std::type_index(type.CppType()), &type);
    return true;
}

std::vector<const TypeInfo*> TypeRegistry::Matches(std::string_view name) const {
    const std::string dotted = DottedName(name);
    // An exact full name wins outright: a type whose full name is "Shop" is found by "Shop" even
    // if "A.Shop" shares that short name.
    if (auto full = _byFullName.find(dotted); full != _byFullName.end()) return {full->second};
    if (auto brief = _byShortName.find(dotted); brief != _byShortName.end()) return brief->second;
    return {};
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    std::vector<const TypeInfo*> matches = Matches(name);
    return matches.size() == 1 ? matches.front() : nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    auto it = _byType.find(std::type_index(type));
    return it == _byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> types;
    types.reserve(_byFullName.size());
    for (const auto& [name, type] : _byFullName) types.push_back(type);
    // Hash map order is unspecified; full names are unique keys, so sorting by them gives one
    // definite order.
    std::sort(types.begin(), types.end(),
              [](const TypeInfo* a, const TypeInfo* b) { return a->FullName() < b->FullName(); });
    return types;
}

}  // namespace platform

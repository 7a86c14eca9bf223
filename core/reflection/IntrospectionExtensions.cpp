/*
 * Reads and writes an object's fields through its registered type description, and turns type
 * names back into types. The four listing calls share one loop that filters by flags, kind and
 * ignored names before it reads a value; the two finding calls share one recursive walk up the
 * bases. Writing is driven by SetFieldValue in the header, which looks up a public field here and,
 * when the value does not match its storage, loads it here from JSON. Type names go through a
 * locked cache, then the descriptions already made, then a search of the registry.
 */
#include "core/reflection/IntrospectionExtensions.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace {

// Answers by type name, with null stored for a name that matched nothing. The map is read and
// filled only with the mutex held.
struct TypeCache {
    std::mutex mutex;
    std::unordered_map<std::string, const ReflectedType*> types;
};

// Allocated once and never deleted, so a lookup made while other statics are being destroyed still
// finds a live cache.
TypeCache& Cache() {
    static TypeCache* cache = new TypeCache();
    return *cache;
}

// The value types every field kind starts from, so their names read back without a search.
void MakeBuiltInTypes() {
    // The initialiser of this static runs once, on the first call. Describing these types up front
    // lets FindMade answer "int32" even if nothing has described it yet.
    static const bool made = [] {
        ReflectedType::Of<bool>();
        ReflectedType::Of<int8_t>();
        ReflectedType::Of<uint8_t>();
        ReflectedType::Of<int16_t>();
        ReflectedType::Of<uint16_t>();
        ReflectedType::Of<int32_t>();
        ReflectedType::Of<uint32_t>();
        ReflectedType::Of<int64_t>();
        ReflectedType::Of<uint64_t>();
        ReflectedType::Of<float>();
        ReflectedType::Of<double>();
        ReflectedType::Of<std::string>();
        ReflectedType::Of<glm::vec2>();
        ReflectedType::Of<glm::vec3>();
        ReflectedType::Of<glm::vec4>();
        ReflectedType::Of<glm::quat>();
        ReflectedType::Of<platform::Color>();
        ReflectedType::Of<platform::TemplateRef>();
        ReflectedType::Of<platform::Ref<platform::SceneObject>>();
        return true;
    }();
    (void)made;
}

// Tests one field as seen from `type`. Instance alone matches nothing, because it names no
// visibility; kPublicInstance (16 | 4 = 20) accepts public fields and rejects the others.
bool Matches(const platform::FieldInfo& field, const platform::TypeInfo& type, BindingFlags flags) {
    if (!HasFlag(flags, BindingFlags::Instance)) return false;
    const bool visible =
        field.IsPublic() ? HasFlag(flags, BindingFlags::Public) : HasFlag(flags, BindingFlags::NonPublic);
    if (!visible) return false;
    return !HasFlag(flags, BindingFlags::DeclaredOnly) || &field.DeclaringType() == &type;
}

}  // namespace

// ---- Listing ----

std::vector<ClassFieldsData> IntrospectionExtensions::List(const ReflectedObject& atype, BindingFlags flags,
                                                           const Names& namesToIgnore, bool properties) {
    std::vector<ClassFieldsData> records;
    if (!atype) return records;
    for (const platform::FieldInfo& field : atype.type->Fields()) {
        if (field.IsProperty() != properties || !Matches(field, *atype.type, flags)) continue;
        if (std::find(namesToIgnore.begin(), namesToIgnore.end(), field.Name()) != namesToIgnore.end()) continue;
        // A getter that throws loses only its own record, and the loop goes on. An exception not
        // derived from std::exception still reaches the caller.
        try {
            records.emplace_back(field.Name(), field.Get(atype.instance), ReflectedType::OfField(field));
        } catch (const std::exception& e) {
            platform::Log::Errorf("{}.{}: {}", atype.type->ShortName(), field.Name(), e.what());
        }
    }
    return records;
}

std::vector<ClassFieldsData> IntrospectionExtensions::GetAllFields(const ReflectedObject& atype, BindingFlags flags,
                                                                   const Names& namesToIgnore) {
    return List(atype, flags, namesToIgnore, false);
}

std::vector<ClassFieldsData> IntrospectionExtensions::GetPublicFields(const ReflectedObject& atype, BindingFlags,
                                                                      const Names& namesToIgnore) {
    return List(atype, kPublicInstance, namesToIgnore, false);
}

std::vector<ClassFieldsData> IntrospectionExtensions::GetAllProperties(const ReflectedObject& atype, BindingFlags flags,
                                                                       const Names& namesToIgnore) {
    return List(atype, flags, namesToIgnore, true);
}

std::vector<ClassFieldsData> IntrospectionExtensions::GetPublicProperties(const ReflectedObject& atype, BindingFlags,
                                                                          const Names& namesToIgnore) {
    return List(atype, kPublicInstance, namesToIgnore, true);
}

// ---- Finding by name ----

const platform::FieldInfo* IntrospectionExtensions::Find(const platform::TypeInfo& type, std::string_view name,
                                                         BindingFlags flags, bool property) {
    // With DeclaredOnly, an inherited field is refused at the derived type but accepted once the
    // walk reaches the base that declares it, since Matches is then given that base. So
    // kDeclaredInstance narrows List, yet GetField still finds inherited fields with it.
    for (const platform::FieldInfo& field : type.Fields()) {
        if (field.Name() == name && field.IsProperty() == property && Matches(field, type, flags)) return &field;
    }
    // The nearest base that has one: each base in the order named, and its own bases before the next.
    for (const platform::TypeInfo* base : type.Bases()) {
        if (const platform::FieldInfo* found = Find(*base, name, flags, property)) return found;
    }
    return nullptr;
}

// Only the type is needed, so this works without an instance, unlike List.
const platform::FieldInfo* IntrospectionExtensions::GetField(const ReflectedObject& obj, std::string_view name,
                                                             BindingFlags flags) {
    return obj.type ? Find(*obj.type, name, flags, false) : nullptr;
}

const platform::FieldInfo* IntrospectionExtensions::GetProperty(const ReflectedObject& obj, std::string_view name,
                                                                BindingFlags flags) {
    return obj.type ? Find(*obj.type, name, flags, true) : nullptr;
}

const platform::FieldInfo* IntrospectionExtensions::PublicField(const ReflectedObject& obj, std::string_view name) {
    if (!obj.type) return nullptr;
    const platform::FieldInfo* field = obj.type->FindField(name);
    // A property or non-public field found under that name ends the lookup; no other field of the
    // name is tried.
    if (!field || field->IsProperty() || !field->IsPublic()) return nullptr;
    return field;
}

void IntrospectionExtensions::SetFromJSON(const platform::FieldInfo& field, void* instance,
                                          const Orvane::Libs::JSON::JSONNode& json) {
    platform::LoadContext context("SetFieldValue");
    // The context must be prepared before Set uses it, and references are resolved only once Set
    // has read the value. If Set throws, ResolveReferences is not reached.
    ClassFieldsData::PrepareContext(context);
    field.Set(instance, json, context);
    context.ResolveReferences();
}

// ---- Types by name ----

const ReflectedType* IntrospectionExtensions::Search(const std::string& typeName) {
    const platform::TypeRegistry& registry = platform::TypeRegistry::Get();
    if (const platform::TypeInfo* record = registry.Find(typeName)) return &ReflectedType::OfRecord(*record);
    // Every value type some registered type holds, nested structs included.
    std::function<const ReflectedType*(const platform::TypeInfo&, int)> inType =
        [&](const platform::TypeInfo& type, int depth) -> const ReflectedType* {
        for (const platform::FieldInfo& field : type.Fields()) {
            // OfField keeps the description of each field visited, matching or not, so a search
            // also adds to what FindMade can answer later.
            const ReflectedType& candidate = ReflectedType::OfField(field);
            if (candidate.FullName() == typeName) return &candidate;
            // The limit stops a type that reaches itself through its fields from recursing
            // forever. Registered types start at depth 0; fields at depth 8 are still compared,
            // but their records are not opened.
            if (depth < 8 && field.Shape().record) {
                if (const ReflectedType* nested = inType(field.Shape().record(), depth + 1)) return nested;
            }
        }
        return nullptr;
    };
    for (const platform::TypeInfo* type : registry.Types()) {
        if (const ReflectedType* found = inType(*type, 0)) return found;
    }
    return nullptr;
}

const ReflectedType* IntrospectionExtensions::GetTypeFromString(const std::string& typeName) {
    if (typeName.empty()) return nullptr;
    TypeCache& cache = Cache();
    // Held through the whole search, so two threads asking for one new name search once. The mutex
    // is not recursive: nothing called below may come back into GetTypeFromString.
    std::lock_guard lock(cache.mutex);
    // The stored answer may be null. A name that missed once stays a miss, even if a type of that
    // name is registered later.
    if (auto found = cache.types.find(typeName); found != cache.types.end()) return found->second;
    MakeBuiltInTypes();
    const ReflectedType* type = ReflectedType::FindMade(typeName);
    if (!type) type = Search(typeName);
    cache.types.emplace(typeName, type);
    return type;
}

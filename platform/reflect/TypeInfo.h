#pragma once
// The description of one registered type: its names, what kind of type it is, its bases and its fields in
// declaration order (the bases' fields first). Built once per type from the type's static Reflect function
// (TypeBuilder) and read by the content loaders, the XML serializer, the developer console's inspector and the
// reflection helpers.
//
// Instances are passed as untyped pointers to an object of the type the description (or the field list) belongs
// to; from a component or a settings asset, TypeInfo::Cast gives the right pointer.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/json/JSON.h"

namespace platform {

class Component;
class LoadContext;
class SceneObject;
class SettingsAsset;
class TypeInfo;
template <class T>
class TypeBuilder;

// What a field holds, coarsely; ValueType gives the exact C++ type.
enum class FieldKind {
    Bool,
    Integer,
    Float,  // float and double
    String,
    Enum,
    Vector,      // glm::vec2/3/4 of any component type
    Quaternion,  // Euler degrees in files
    Color,
    ObjectRef,     // Ref<SceneObject>
    ComponentRef,  // Ref<a component type>
    List,          // std::vector
    Optional,      // std::optional
    Struct,        // a type with a Reflect function
    TemplateRef,
    Other,  // a kind another folder adds by specialising FieldTraits
};

// How a value is laid out in a document, for formats that keep no types of their own (XML).
struct ValueShape {
    enum class Form {
        Bool,
        Number,
        String,
        NameOrNumber,  // enums: a member's name, or a number
        Array,         // of `element`
        Record,        // the fields of `record()`
        Nullable,      // `element`, or nothing
        JSONText,      // anything else, carried as its JSON text
    };
    Form form;
    const ValueShape* element = nullptr;
    const TypeInfo& (*record)() = nullptr;
};

enum class TypeKind { Component, Asset, Struct };

class FieldInfo {
public:
    using Getter = std::function<Orvane::Libs::JSON::JSONNodePtr(const void* instance)>;
    using Setter = std::function<void(void* instance, const Orvane::Libs::JSON::JSONNode& value, LoadContext& context)>;

    const std::string& Name() const { return _name; }
    // The value's type as written in messages and the inspector ("int32", "vec3", "list<TagEnabler>").
    const std::string& TypeName() const { return _typeName; }
    FieldKind Kind() const { return _kind; }
    const std::type_info& ValueType() const { return *_valueType; }
    const ValueShape& Shape() const { return *_shape; }
    // The type whose Reflect declared it (a base, for inherited fields).
    const TypeInfo& DeclaringType() const { return *_declaringType; }
    // Fields named like private members ("_speed") count as non-public, every other one as public.
    bool IsPublic() const { return _public; }
    // Declared with TypeBuilder::Property: read and written through member functions.
    bool IsProperty() const { return _property; }
    bool IsReadOnly() const { return !_set; }

    // The value as JSON, in the form content files use.
    Orvane::Libs::JSON::JSONNodePtr Get(const void* instance) const;
    // Reads the value from JSON; throws ContentError (naming the field) when it does not fit. References are noted
    // in the context and set by its ResolveReferences. On failure a list or struct may be left partly read.
    void Set(void* instance, const Orvane::Libs::JSON::JSONNode& value, LoadContext& context) const;

    // The field's storage, for callers that know its C++ type; null for properties.
    void* Address(void* instance) const { return _locate ? _locate(instance) : nullptr; }
    template <class V>
    V* AddressAs(void* instance) const {
        return *_valueType == typeid(V) ? static_cast<V*>(Address(instance)) : nullptr;
    }

private:
    template <class T>
    friend class TypeBuilder;

    std::string _name;
    std::string _typeName;
    FieldKind _kind = FieldKind::Other;
    const std::type_info* _valueType = nullptr;
    const ValueShape* _shape = nullptr;
    const TypeInfo* _declaringType = nullptr;
    bool _public = true;
    bool _property = false;
    Getter _get;
    Setter _set;
    std::function<void*(void*)> _locate;
};

// A member function without parameters that a type lists for the inspector, the one way a tool can call into an
// object by name.
class MethodInfo {
public:
    // The result as text; empty for a method without a result and for list results.
    using Invoker = std::function<std::string(void* instance)>;

    const std::string& Name() const { return _name; }
    // The result's type as text: "void", a field type name ("int32", "string"), "list[<element>]" for a
    // std::vector, otherwise the dotted C++ name.
    const std::string& ResultTypeName() const { return _resultTypeName; }
    bool ReturnsValue() const { return _returnsValue; }
    bool IsPublic() const { return _public; }
    bool IsStatic() const { return _static; }
    const TypeInfo& DeclaringType() const { return *_declaringType; }

    // Calls it on the instance (ignored for static methods, which may take null).
    std::string Invoke(void* instance) const { return _invoke(instance); }

private:
    template <class T>
    friend class TypeBuilder;

    std::string _name;
    std::string _resultTypeName;
    bool _returnsValue = false;
    bool _public = true;
    bool _static = false;
    const TypeInfo* _declaringType = nullptr;
    Invoker _invoke;
};

enum class MethodAccess { Public, NonPublic };

class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // "Orvane.Vorp.Shop.ShopController" and "ShopController".
    const std::string& FullName() const { return _fullName; }
    const std::string& ShortName() const { return _shortName; }
    TypeKind Kind() const { return _kind; }
    const std::type_info& CppType() const { return *_cppType; }

    const std::vector<FieldInfo>& Fields() const { return _fields; }
    // Also the inherited fields.
    const FieldInfo* FindField(std::string_view name) const;
    // The methods this type itself lists (not its bases'), in the order listed.
    const std::vector<MethodInfo>& Methods() const { return _methods; }
    // The bases named with TypeBuilder::Base, in the order named.
    const std::vector<const TypeInfo*>& Bases() const { return _bases; }
    // This type or one of its bases, at any depth.
    bool IsA(const TypeInfo& other) const;

    // Components: the order their behaviours get their calls in within a batch (lower first).
    int ExecutionOrder() const { return _executionOrder; }

    // Whether a file can make one (a default-constructible, non-abstract component or asset).
    bool CanCreate() const { return _addTo || _createAsset; }
    // Components: adds one to the object. Throws std::logic_error for other kinds or types that cannot be made.
    Component& AddTo(SceneObject& object) const;
    // Settings assets: a new one with its default values. Throws std::logic_error likewise.
    std::shared_ptr<SettingsAsset> CreateAsset() const;
    // The pointer FieldInfo wants for this object, or null when it is not of this type.
    void* Cast(Component& component) const { return _castComponent ? _castComponent(component) : nullptr; }
    void* Cast(SettingsAsset& asset) const { return _castAsset ? _castAsset(asset) : nullptr; }

    // Every field's value, in field order (JSON null for empty references and optionals).
    Orvane::Libs::JSON::JSONObjectPtr SaveFields(const void* instance) const;
    // Sets the fields a JSON object names, in the object's order; an unknown name or a value that does not fit
    // throws ContentError. Fields the object leaves out keep their values.
    void LoadFields(void* instance, const Orvane::Libs::JSON::JSONNode& fields, LoadContext& context) const;

private:
    template <class T>
    friend class TypeBuilder;
    template <class T>
    friend const TypeInfo& TypeOf();

    TypeInfo() = default;

    std::string _fullName;
    std::string _shortName;
    TypeKind _kind = TypeKind::Struct;
    const std::type_info* _cppType = nullptr;
    std::vector<FieldInfo> _fields;
    size_t _inheritedCount = 0;  // the bases' fields come first
    std::vector<MethodInfo> _methods;
    std::vector<const TypeInfo*> _bases;
    int _executionOrder = 0;
    Component& (*_addTo)(SceneObject&) = nullptr;
    std::shared_ptr<SettingsAsset> (*_createAsset)() = nullptr;
    void* (*_castComponent)(Component&) = nullptr;
    void* (*_castAsset)(SettingsAsset&) = nullptr;
};

// The description of T, built from T::Reflect on first use (defined in TypeBuilder.h).
template <class T>
const TypeInfo& TypeOf();

}  // namespace platform

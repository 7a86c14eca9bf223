/*
 * Picks the converter for a field at compile time from its C++ type, and builds the converters of
 * containers out of those of their elements, so a list of optional vectors runs three Loads, one
 * inside the other. Load takes its node and the shared LoadContext, which receives refusals,
 * element positions and references that are to be set later. Save follows the same nesting and
 * builds new nodes from the inside out. Shape follows it too, linking static ValueShape objects by
 * pointer, so a shape has to outlive whatever points to it.
 */
#pragma once
// How each kind of field value converts to and from the JSON of content files. A specialisation of FieldTraits<T>
// provides:
//
//   static std::string TypeName();                                   // for messages and the inspector
//   static JSONNodePtr Save(const T& value);
//   static void Load(const JSONNode& node, T& value, LoadContext& context);   // context.Fail on bad input
//   static constexpr FieldKind Kind = ...;                           // optional (Other)
//   static const ValueShape& Shape();                                // optional (JSON text)
//
// Load reads into the field in place, so a reference can be set once its target exists; a scalar keeps its value
// when the input is refused. Folders above this one add kinds (sprites, clips, ...) by specialising FieldTraits.
//
// The kinds here: bool; integers (range-checked); float and double; std::string; enums (a name through EnumNames,
// or a number); glm vectors (arrays); glm::quat (Euler degrees [x, y, z]); Color ([r, g, b] or [r, g, b, a]);
// Ref<SceneObject> and Ref<component> (a path, see LoadContext); std::vector; std::optional (null or absent is
// empty); types with a static Reflect function (a JSON object of their fields); TemplateRef (a template name).

#include <fmt/format.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/json/JSON.h"
#include "platform/math/Color.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class SettingsAsset;

// Declared but not defined, so a type without a specialisation fails HasFieldTraits instead of
// getting some default conversion. A specialisation must be declared before the first use that
// would pick it.
template <class T>
struct FieldTraits;

// Looks at the three required members and not at Kind or Shape, which have fallbacks in KindOf and
// ShapeOf. The list and optional specialisations demand it of their element type, so a list of an
// unsupported type is itself unsupported.
template <class T>
concept HasFieldTraits = requires(const T& value, T& target, const Orvane::Libs::JSON::JSONNode& node,
                                  LoadContext& context) {
    { FieldTraits<T>::TypeName() } -> std::convertible_to<std::string>;
    { FieldTraits<T>::Save(value) } -> std::convertible_to<Orvane::Libs::JSON::JSONNodePtr>;
    FieldTraits<T>::Load(node, target, context);
};

// A type that lists its fields (components, settings assets and plain structs).
template <class T>
concept Reflectable = requires(TypeBuilder<T>& builder) {
    T::Reflect(builder);
};

namespace reflect_detail {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;

// "the string \"abc\"", "the number 1.5", "an object", ... for messages about what a file holds.
std::string Describe(const JSONNode& node);
// Callers test the node, call this, and go straight on to use the node with no else or return, so
// it must not come back.
[[noreturn]] void Expected(const JSONNode& node, std::string_view what, LoadContext& context);
// Reads a number as a whole number within [min, max]; fails naming the type otherwise.
int64_t ReadSigned(const JSONNode& node, int64_t min, int64_t max, std::string_view typeName, LoadContext& context);
// Takes no lower limit because that is 0 for the unsigned types.
uint64_t ReadUnsigned(const JSONNode& node, uint64_t max, std::string_view typeName, LoadContext& context);
double ReadNumber(const JSONNode& node, LoadContext& context);
JSONNodePtr NullNode();
JSONNodePtr MakeArray(std::vector<JSONNodePtr> items);
// The object's path from its scene root ("Track/Start/Gate").
std::string ObjectPath(const SceneObject& object);
// Whether the content folder has the template; fails for a name that leaves the templates folder.
bool TemplateExists(const Folder& content, const std::string& name, LoadContext& context);

// These return references to shared statics, so container shapes can keep their addresses.
const ValueShape& BoolShape();
const ValueShape& NumberShape();
const ValueShape& StringShape();
const ValueShape& NameOrNumberShape();
const ValueShape& NullableStringShape();
const ValueShape& NumberArrayShape();
const ValueShape& JSONTextShape();

// The member is looked up by name, so a specialisation that leaves Kind out, or spells it
// differently, still compiles and is reported as Other.
template <class T>
constexpr FieldKind KindOf() {
    if constexpr (requires { FieldTraits<T>::Kind; }) {
        return FieldTraits<T>::Kind;
    } else {
        return FieldKind::Other;
    }
}

// The container kinds call this for their element, so an element type without a Shape appears
// inside the list or optional as JSON text.
template <class T>
const ValueShape& ShapeOf() {
    if constexpr (requires { FieldTraits<T>::Shape(); }) {
        return FieldTraits<T>::Shape();
    } else {
        return JSONTextShape();
    }
}

}  // namespace reflect_detail

// Takes JSON booleans alone: 0, 1 and "true" are refused, not converted.
template <>
struct FieldTraits<bool> {
    static constexpr FieldKind Kind = FieldKind::Bool;
    static std::string TypeName() { return "bool"; }
    static const ValueShape& Shape() { return reflect_detail::BoolShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(bool value) { return Orvane::Libs::JSON::JSONNode::FromObject(value); }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, bool& value, LoadContext& context) {
        if (!node.IsBoolean()) reflect_detail::Expected(node, "true or false", context);
        value = node.AsBool();
    }
};

// C++ counts bool as an integral type, so it is excluded here and has its own traits. One template
// covers the other widths, with the limits taken from numeric_limits.
template <std::integral T>
requires(!std::same_as<T, bool>) struct FieldTraits<T> {
    static constexpr FieldKind Kind = FieldKind::Integer;
    // Built from sign and size, not from the C++ spelling: a 32-bit int gives "int32" and a
    // one-byte unsigned type "uint8".
    static std::string TypeName() { return fmt::format("{}int{}", std::is_signed_v<T> ? "" : "u", sizeof(T) * 8); }
    static const ValueShape& Shape() { return reflect_detail::NumberShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(T value) { return Orvane::Libs::JSON::JSONNode::FromObject(value); }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, T& value, LoadContext& context) {
        if constexpr (std::is_signed_v<T>) {
            // The cast loses nothing, because ReadSigned has already checked the limits of T. For
            // int8_t, 200 is above 127 and fails before the assignment, so the field keeps its
            // value.
            value = static_cast<T>(reflect_detail::ReadSigned(node, std::numeric_limits<T>::min(),
                                                              std::numeric_limits<T>::max(), TypeName(), context));
        } else {
            value =
                static_cast<T>(reflect_detail::ReadUnsigned(node, std::numeric_limits<T>::max(), TypeName(), context));
        }
    }
};

// Accepts whole numbers as well as fractions, since ReadNumber asks just for a number node.
template <std::floating_point T>
struct FieldTraits<T> {
    static constexpr FieldKind Kind = FieldKind::Float;
    static std::string TypeName() { return sizeof(T) == sizeof(float) ? "float" : "double"; }
    static const ValueShape& Shape() { return reflect_detail::NumberShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(T value) {
        return Orvane::Libs::JSON::JSONNode::FromObject(static_cast<double>(value));
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, T& value, LoadContext& context) {
        const double number = reflect_detail::ReadNumber(node, context);
        // Compared as double, before narrowing, because converting a double beyond the range of
        // float is undefined. 1e39 is refused for a float, whose limit is about 3.4e38, but fits a
        // double. Digits that a float cannot hold are rounded without complaint.
        if (std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            context.Fail(fmt::format("{} is out of range for {}", node.Value(), TypeName()));
        }
        value = static_cast<T>(number);
    }
};

template <>
struct FieldTraits<std::string> {
    static constexpr FieldKind Kind = FieldKind::String;
    static std::string TypeName() { return "string"; }
    static const ValueShape& Shape() { return reflect_detail::StringShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(const std::string& value) {
        return Orvane::Libs::JSON::JSONNode::FromObject(std::string_view(value));
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, std::string& value, LoadContext& context) {
        // Numbers are not turned into text. An empty string is an ordinary value here, unlike in
        // references and template names, where it means none.
        if (!node.IsString()) reflect_detail::Expected(node, "a string", context);
        value = node.Value();
    }
};

// Saves a name where the table has one and a number otherwise; Load takes either form, whichever
// way the value was saved.
template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> {
    using Underlying = std::underlying_type_t<E>;
    static constexpr FieldKind Kind = FieldKind::Enum;
    static std::string TypeName() { return std::string(ShortTypeName(DottedTypeName(typeid(E)))); }
    static const ValueShape& Shape() { return reflect_detail::NameOrNumberShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(E value) {
        if constexpr (NamedEnum<E>) {
            // EnumName gives an empty name for a value outside the table, and such a value falls
            // through to be saved as its number, so it is not lost. Where two entries share a
            // value, the first one listed is written.
            if (const std::string_view name = EnumName(value); !name.empty()) {
                return Orvane::Libs::JSON::JSONNode::FromObject(name);
            }
        }
        return Orvane::Libs::JSON::JSONNode::FromObject(static_cast<Underlying>(value));
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, E& value, LoadContext& context) {
        if (node.IsString()) {
            if constexpr (NamedEnum<E>) {
                const std::string name = node.Value();
                for (const EnumEntry<E>& entry : EnumNames<E>::Entries) {
                    // The comparison is exact: with entries "Sun" and "Rain", the text "rain"
                    // fails. Two names for one value can both be read.
                    if (entry.name == name) {
                        value = entry.value;
                        return;
                    }
                }
                context.Fail(fmt::format("'{}' is not a member of {}", name, TypeName()));
            } else {
                context.Fail(fmt::format("{} is read as a number, not a name like '{}'", TypeName(), node.Value()));
            }
        }
        if (!node.IsNumber()) reflect_detail::Expected(node, fmt::format("a member of {}", TypeName()), context);
        // Goes through the traits of the underlying type, so the limits are those of that type and
        // not of the table: 7 is accepted for an enum stored as uint8_t even when no member has
        // that value.
        Underlying number{};
        FieldTraits<Underlying>::Load(node, number, context);
        value = static_cast<E>(number);
    }
};

// Covers the glm vector lengths and element types at once, leaving the elements to FieldTraits<T>.
template <glm::length_t L, class T, glm::qualifier Q>
struct FieldTraits<glm::vec<L, T, Q>> {
    using Vector = glm::vec<L, T, Q>;
    static constexpr FieldKind Kind = FieldKind::Vector;
    static std::string TypeName() {
        // Follows glm's own names for the common element types, such as "vec3", "ivec2" and
        // "dvec4". Others get the element's name in front: three int64_t elements give
        // "int64_vec3".
        const std::string prefix = std::is_same_v<T, float>          ? ""
                                   : std::is_same_v<T, double>       ? "d"
                                   : std::is_same_v<T, int>          ? "i"
                                   : std::is_same_v<T, unsigned int> ? "u"
                                   : std::is_same_v<T, bool>         ? "b"
                                                                     : FieldTraits<T>::TypeName() + "_";
        return fmt::format("{}vec{}", prefix, static_cast<int>(L));
    }
    static const ValueShape& Shape() {
        // One static for each vector type, since the element shape depends on T. The length is not
        // part of the shape; Load checks it.
        static const ValueShape shape{ValueShape::Form::Array, &reflect_detail::ShapeOf<T>()};
        return shape;
    }
    static Orvane::Libs::JSON::JSONNodePtr Save(const Vector& value) {
        std::vector<Orvane::Libs::JSON::JSONNodePtr> items;
        for (glm::length_t i = 0; i < L; ++i) items.push_back(FieldTraits<T>::Save(value[i]));
        return reflect_detail::MakeArray(std::move(items));
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, Vector& value, LoadContext& context) {
        // The count has to match exactly: [1, 2] is refused for a vec3, not filled up with a zero.
        if (!node.IsArray() || node.Count() != L) {
            reflect_detail::Expected(node, fmt::format("an array of {} numbers", static_cast<int>(L)), context);
        }
        // Elements are read into a copy, so if the third one is refused the field does not end up
        // with two new elements and an old one.
        Vector read = value;
        for (glm::length_t i = 0; i < L; ++i) {
            // Held in a named variable so that it lasts through the element's Load and is still in
            // place if that fails.
            auto scope = context.Index(static_cast<size_t>(i));
            FieldTraits<T>::Load(node[static_cast<int>(i)], read[i], context);
        }
        value = read;
    }
};

// Files hold three angles, not the four components of the quaternion, so the shape is a plain
// array of numbers.
template <>
struct FieldTraits<glm::quat> {
    static constexpr FieldKind Kind = FieldKind::Quaternion;
    static std::string TypeName() { return "rotation"; }
    static const ValueShape& Shape() { return reflect_detail::NumberArrayShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(const glm::quat& value);
    static void Load(const Orvane::Libs::JSON::JSONNode& node, glm::quat& value, LoadContext& context);
};

// The shape says array of numbers without a length; Load is what limits it to three or four.
template <>
struct FieldTraits<Color> {
    static constexpr FieldKind Kind = FieldKind::Color;
    static std::string TypeName() { return "color"; }
    static const ValueShape& Shape() { return reflect_detail::NumberArrayShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(const Color& value);
    static void Load(const Orvane::Libs::JSON::JSONNode& node, Color& value, LoadContext& context);
};

template <>
struct FieldTraits<TemplateRef> {
    static constexpr FieldKind Kind = FieldKind::TemplateRef;
    static std::string TypeName() { return "template"; }
    static const ValueShape& Shape() { return reflect_detail::NullableStringShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(const TemplateRef& value);
    static void Load(const Orvane::Libs::JSON::JSONNode& node, TemplateRef& value, LoadContext& context);
};

// A path to an object, or null; see LoadContext for what paths mean in scenes and templates.
template <class T>
requires(std::same_as<T, SceneObject> || std::derived_from<T, Component>) struct FieldTraits<Ref<T>> {
    // Objects and components are both stored as an object path; the kind tells them apart.
    static constexpr FieldKind Kind = std::same_as<T, SceneObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef;
    static std::string TypeName() { return "Ref<" + TargetName() + ">"; }
    static const ValueShape& Shape() { return reflect_detail::NullableStringShape(); }
    static Orvane::Libs::JSON::JSONNodePtr Save(const Ref<T>& value) {
        const T* target = value.Get();
        if (!target) return reflect_detail::NullNode();
        if constexpr (std::same_as<T, SceneObject>) {
            return Orvane::Libs::JSON::JSONNode::FromObject(reflect_detail::ObjectPath(*target));
        } else {
            // Only the object's path is written, not which component was meant. The field's own
            // type supplies that when the path is read back.
            return Orvane::Libs::JSON::JSONNode::FromObject(reflect_detail::ObjectPath(target->Object()));
        }
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, Ref<T>& value, LoadContext& context) {
        // Cleared at once, with nothing deferred, because there is no target to wait for.
        if (node.IsNull() || node.IsNone() || (node.IsString() && node.Value().empty())) {
            value.Reset();
            return;
        }
        if (!node.IsString()) reflect_detail::Expected(node, "a path string or null", context);
        // The callback writes through this address when the path is resolved, so the field must
        // stay where it is until then. Containers therefore read into their final storage, and
        // until the callback runs the field keeps what it held before.
        Ref<T>* field = &value;
        context.DeferReference(node.Value(), TargetName(), [field](SceneObject& target) {
            if constexpr (std::same_as<T, SceneObject>) {
                *field = Ref<SceneObject>(target);
                return true;
            } else {
                T* component = target.GetComponent<T>();
                *field = Ref<T>(component);
                // False tells the context that the path led to an object, but one without a
                // component of type T.
                return component != nullptr;
            }
        });
    }

private:
    // Serves both the type name and the deferred reference, so messages about either use the same
    // word for the target.
    static std::string TargetName() { return std::string(ShortTypeName(DottedTypeName(typeid(T)))); }
};

// Elements may themselves be lists, optionals or structs, as long as they have traits of their
// own.
template <class T>
requires HasFieldTraits<T>
struct FieldTraits<std::vector<T>> {
    static constexpr FieldKind Kind = FieldKind::List;
    static std::string TypeName() { return "list<" + FieldTraits<T>::TypeName() + ">"; }
    static const ValueShape& Shape() {
        static const ValueShape shape{ValueShape::Form::Array, &reflect_detail::ShapeOf<T>()};
        return shape;
    }
    static Orvane::Libs::JSON::JSONNodePtr Save(const std::vector<T>& value) {
        std::vector<Orvane::Libs::JSON::JSONNodePtr> items;
        items.reserve(value.size());
        for (const auto& item : value) items.push_back(FieldTraits<T>::Save(item));
        return reflect_detail::MakeArray(std::move(items));
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, std::vector<T>& value, LoadContext& context) {
        if (!node.IsArray()) reflect_detail::Expected(node, "an array", context);
        const int count = node.Count();
        // Sized first and read in place: a reference noted for an element keeps pointing at it.
        value.clear();
        // Clearing before the resize makes the elements start from their defaults; a resize alone
        // would keep the old contents of those that stay. If an element is refused, the list keeps
        // its new size, with the earlier elements read and the later ones at their defaults.
        value.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto scope = context.Index(static_cast<size_t>(i));
            // std::vector<bool> packs its elements into bits, so there is no bool& to hand to
            // Load; the value is read into a local and copied in.
            if constexpr (std::same_as<T, bool>) {
                bool item = false;
                FieldTraits<bool>::Load(node[i], item, context);
                value[static_cast<size_t>(i)] = item;
            } else {
                FieldTraits<T>::Load(node[i], value[static_cast<size_t>(i)], context);
            }
        }
    }
};

// Adds null to what the inner type accepts and passes other nodes on to it, so the inner type's
// messages and checks still apply.
template <class T>
requires HasFieldTraits<T>
struct FieldTraits<std::optional<T>> {
    static constexpr FieldKind Kind = FieldKind::Optional;
    static std::string TypeName() { return "optional<" + FieldTraits<T>::TypeName() + ">"; }
    static const ValueShape& Shape() {
        static const ValueShape shape{ValueShape::Form::Nullable, &reflect_detail::ShapeOf<T>()};
        return shape;
    }
    static Orvane::Libs::JSON::JSONNodePtr Save(const std::optional<T>& value) {
        // A held value that itself saves as null, such as a TemplateRef without a name, cannot be
        // told from an empty optional and reads back as one.
        return value ? FieldTraits<T>::Save(*value) : reflect_detail::NullNode();
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, std::optional<T>& value, LoadContext& context) {
        if (node.IsNull() || node.IsNone()) {
            value.reset();
            return;
        }
        // Load needs an object to write into, and it has to be the stored one so that a deferred
        // reference inside it stays valid. The fresh value also drops the old contents; if Load
        // then fails, the optional is left holding it.
        value.emplace();
        FieldTraits<T>::Load(node, *value, context);
    }
};

// A plain struct that lists its fields: a JSON object of them. Fields the object leaves out take the struct's
// defaults, so the value read is the one the object describes.
template <Reflectable T>
requires(!std::derived_from<T, Component> && std::is_default_constructible_v<T>) struct FieldTraits<T> {
    static constexpr FieldKind Kind = FieldKind::Struct;
    static std::string TypeName() { return TypeOf<T>().ShortName(); }
    static const ValueShape& Shape() {
        // Stores the address of the function TypeOf<T>, not its result, so making the shape does
        // not itself ask for the struct's type information.
        static const ValueShape shape{ValueShape::Form::Record, nullptr, &TypeOf<T>};
        return shape;
    }
    static Orvane::Libs::JSON::JSONNodePtr Save(const T& value) { return TypeOf<T>().SaveFields(&value); }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, T& value, LoadContext& context) {
        if (!node.IsObject()) reflect_detail::Expected(node, "an object", context);
        // The reset must come before LoadFields, or it would wipe out what was read. The fields
        // are then filled in place rather than in a temporary, because a Ref among them may be set
        // later through its address. A refused field therefore leaves the struct with defaults and
        // whatever had been read so far.
        value = T{};
        TypeOf<T>().LoadFields(&value, node, context);
    }
};

}  // namespace platform

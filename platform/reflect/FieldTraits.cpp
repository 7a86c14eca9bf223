/*
 * Checks JSON nodes and converts them for the field kinds that are not templates, and supplies the
 * helpers that the header's templates call. Whole numbers go through ReadWhole, which splits sign
 * from magnitude so that the signed and unsigned 64-bit ranges fit one form; ReadSigned and
 * ReadUnsigned then apply the limits of the target type. Expected words a refusal from the wanted
 * form and the node found, and hands it to the LoadContext. The quaternion and colour conversions
 * reuse the vector and float ones.
 */
#include "platform/reflect/FieldTraits.h"

#include "platform/files/ConfinePath.h"
#include "platform/files/Folder.h"
#include "platform/scene/Orientation.h"

namespace platform {

using Orvane::Libs::JSON::JSONArray;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Libs::JSON::JSONNull;
using Orvane::Libs::JSON::JSONNumber;

namespace reflect_detail {

std::string Describe(const JSONNode& node) {
    switch (node.Tag()) {
        case Orvane::Libs::JSON::JSONNODE_TYPE::String: {
            std::string quoted;
            Orvane::Libs::JSON::WriteQuoted(quoted, node.Value());
            return "the string " + quoted;
        }
        case Orvane::Libs::JSON::JSONNODE_TYPE::Number:
            return "the number " + node.Value();
        case Orvane::Libs::JSON::JSONNODE_TYPE::Boolean:
            return node.Value();
        case Orvane::Libs::JSON::JSONNODE_TYPE::Object:
            return "an object";
        case Orvane::Libs::JSON::JSONNODE_TYPE::Array:
            return fmt::format("an array of {}", node.Count());
        case Orvane::Libs::JSON::JSONNODE_TYPE::NullValue:
            return "null";
        default:
            return "nothing";
    }
}

// A number node of 5 in a string field gives "expected a string, found the number 5".
void Expected(const JSONNode& node, std::string_view what, LoadContext& context) {
    context.Fail(fmt::format("expected {}, found {}", what, Describe(node)));
}

namespace {

// A number node as an exact integer when it is one; doubles that hold a whole number count as well.
struct WholeNumber {
    bool negative;
    uint64_t magnitude;
};

WholeNumber ReadWhole(const JSONNode& node, std::string_view typeName, LoadContext& context) {
    if (!node.IsNumber()) Expected(node, fmt::format("a whole number ({})", typeName), context);
    const auto* number = dynamic_cast<const JSONNumber*>(&node);
    // Integer nodes are read as int64_t, since a double cannot hold every whole number above 2^53
    // exactly.
    if (number && number->IsInteger()) {
        const int64_t value = number->AsLong();
        // Adding 1 before negating keeps the smallest int64_t from overflowing: -128 becomes 127,
        // then 128 once unsigned.
        return value < 0 ? WholeNumber{true, static_cast<uint64_t>(-(value + 1)) + 1}
                         : WholeNumber{false, static_cast<uint64_t>(value)};
    }
    const double value = node.AsDouble();
    // 3.0 passes as 3, while 2.5 and non-finite values are refused.
    if (!std::isfinite(value) || std::trunc(value) != value) {
        Expected(node, fmt::format("a whole number ({})", typeName), context);
    }
    // 2^64: beyond it no integer type of ours can hold the value.
    if (std::abs(value) >= 18446744073709551616.0) {
        context.Fail(fmt::format("{} is out of range for {}", node.Value(), typeName));
    }
    // The range check has to come first: converting a double of 2^64 or more to uint64_t is
    // undefined.
    return {value < 0, static_cast<uint64_t>(std::abs(value))};
}

}  // namespace

int64_t ReadSigned(const JSONNode& node, int64_t min, int64_t max, std::string_view typeName, LoadContext& context) {
    const WholeNumber whole = ReadWhole(node, typeName, context);
    // The negative side reaches one further than the positive: int8_t allows a magnitude of 128
    // below zero but 127 above it.
    const uint64_t limit = whole.negative ? static_cast<uint64_t>(-(min + 1)) + 1 : static_cast<uint64_t>(max);
    if (whole.magnitude > limit) {
        context.Fail(fmt::format("{} is out of range for {} ({} to {})", node.Value(), typeName, min, max));
    }
    if (!whole.negative) return static_cast<int64_t>(whole.magnitude);
    // Negates in two steps because 2^63 does not fit int64_t: a magnitude of 128 gives -127 - 1 =
    // -128. Zero is taken first, as subtracting 1 from it would wrap around.
    return whole.magnitude == 0 ? 0 : -static_cast<int64_t>(whole.magnitude - 1) - 1;
}

uint64_t ReadUnsigned(const JSONNode& node, uint64_t max, std::string_view typeName, LoadContext& context) {
    const WholeNumber whole = ReadWhole(node, typeName, context);
    // For uint8_t, -1 is refused by its sign and 300 because it is above 255.
    if ((whole.negative && whole.magnitude != 0) || whole.magnitude > max) {
        context.Fail(fmt::format("{} is out of range for {} (0 to {})", node.Value(), typeName, max));
    }
    return whole.magnitude;
}

double ReadNumber(const JSONNode& node, LoadContext& context) {
    if (!node.IsNumber()) Expected(node, "a number", context);
    return node.AsDouble();
}

JSONNodePtr NullNode() {
    return std::make_shared<JSONNull>();
}

JSONNodePtr MakeArray(std::vector<JSONNodePtr> items) {
    auto array = JSONArray::Make();
    for (auto& item : items) array->Add(std::move(item));
    return array;
}

std::string ObjectPath(const SceneObject& object) {
    std::string path = object.Name();
    // Walks up and prepends, so "Gate" grows to "Start/Gate" and then "Track/Start/Gate"; an
    // object without a parent gives just its own name.
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

bool TemplateExists(const Folder& content, const std::string& name, LoadContext& context) {
    try {
        std::error_code ec;
        // The error_code overload reports a file system error as "not there" instead of throwing,
        // so the catch below deals with refused names. A folder called name.json does not count.
        return std::filesystem::is_regular_file(ConfinePath(content.Root() / "templates", name + ".json"), ec);
    } catch (const PathError& e) {
        context.Fail(fmt::format("the template name '{}' is refused: {}", name, e.what()));
    }
}

const ValueShape& BoolShape() {
    static const ValueShape shape{ValueShape::Form::Bool};
    return shape;
}

const ValueShape& NumberShape() {
    static const ValueShape shape{ValueShape::Form::Number};
    return shape;
}

const ValueShape& StringShape() {
    static const ValueShape shape{ValueShape::Form::String};
    return shape;
}

const ValueShape& NameOrNumberShape() {
    static const ValueShape shape{ValueShape::Form::NameOrNumber};
    return shape;
}

const ValueShape& NullableStringShape() {
    // Keeps the address of the inner shape, which is valid because StringShape returns a static,
    // not a temporary.
    static const ValueShape shape{ValueShape::Form::Nullable, &StringShape()};
    return shape;
}

const ValueShape& NumberArrayShape() {
    static const ValueShape shape{ValueShape::Form::Array, &NumberShape()};
    return shape;
}

const ValueShape& JSONTextShape() {
    static const ValueShape shape{ValueShape::Form::JSONText};
    return shape;
}

}  // namespace reflect_detail

JSONNodePtr FieldTraits<glm::quat>::Save(const glm::quat& value) {
    // Adding zero turns the -0 that angle maths gives into 0, which files would otherwise show.
    return FieldTraits<glm::vec3>::Save(Orientation::ToEuler(value) + glm::vec3(0.0f));
}

void FieldTraits<glm::quat>::Load(const JSONNode& node, glm::quat& value, LoadContext& context) {
    // Tested here as well as in the vec3 Load so that the message asks for Euler angles and not
    // just three numbers.
    if (!node.IsArray() || node.Count() != 3) {
        reflect_detail::Expected(node, "Euler angles in degrees [x, y, z]", context);
    }
    glm::vec3 degrees{0.0f};
    FieldTraits<glm::vec3>::Load(node, degrees, context);
    // Assigned after the three angles have been read, so a refused angle leaves the old rotation
    // in place.
    value = Orientation::FromEuler(degrees);
}

// Writes four channels, so a colour read from [r, g, b] is saved with its alpha of 1 spelled out.
JSONNodePtr FieldTraits<Color>::Save(const Color& value) {
    return FieldTraits<glm::vec4>::Save(glm::vec4(value.r, value.g, value.b, value.a));
}

void FieldTraits<Color>::Load(const JSONNode& node, Color& value, LoadContext& context) {
    if (!node.IsArray() || (node.Count() != 3 && node.Count() != 4)) {
        reflect_detail::Expected(node, "a colour [r, g, b] or [r, g, b, a]", context);
    }
    // Alpha starts at 1 for the three-channel form: [0.2, 0.4, 0.6] gives an opaque colour.
    // Reading into a local array keeps the old colour if a channel is refused.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < node.Count(); ++i) {
        auto scope = context.Index(static_cast<size_t>(i));
        FieldTraits<float>::Load(node[i], channels[i], context);
    }
    value = Color(channels[0], channels[1], channels[2], channels[3]);
}

JSONNodePtr FieldTraits<TemplateRef>::Save(const TemplateRef& value) {
    if (value.IsEmpty()) return reflect_detail::NullNode();
    return JSONNode::FromObject(std::string_view(value.name));
}

void FieldTraits<TemplateRef>::Load(const JSONNode& node, TemplateRef& value, LoadContext& context) {
    // Null, an absent node and an empty string all clear the field, and no template is looked up
    // for them.
    if (node.IsNull() || node.IsNone() || (node.IsString() && node.Value().empty())) {
        value = TemplateRef();
        return;
    }
    if (!node.IsString()) reflect_detail::Expected(node, "a template name or null", context);
    const std::string name = node.Value();
    // Without a content folder in the context the name is accepted unchecked.
    if (context.Content() && !reflect_detail::TemplateExists(*context.Content(), name, context)) {
        context.Fail(fmt::format("the template '{}' resolves to nothing (no templates/{}.json)", name, name));
    }
    value = TemplateRef(name);
}

}  // namespace platform

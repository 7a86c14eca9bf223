/*
 * Converts between typed objects and XML by way of a JSON tree. WriteXml takes the tree from
 * SaveFields and walks it alongside the type's field shapes; ReadXml builds such a tree from the
 * elements and hands it to LoadFields. On both sides the record and value functions call each
 * other, which is how nested structs and lists are handled. The shape, not the XML, decides how an
 * element is read, so writer and reader must treat each form alike.
 */
#include "core/class/SerializeUtils.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include <sstream>

namespace Orvane::Tools::Class {
namespace {

using Orvane::Libs::JSON::JSONArray;
using Orvane::Libs::JSON::JSONBool;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Libs::JSON::JSONNull;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONParseError;
using Orvane::Libs::JSON::JSONString;
using platform::TypeInfo;
using platform::ValueShape;
using Form = platform::ValueShape::Form;

constexpr const char* kNil = "nil";

void WriteValue(pugi::xml_node element, const ValueShape& shape, const JSONNode& value);

void WriteRecord(pugi::xml_node element, const TypeInfo& type, const JSONNode& value) {
    for (const platform::FieldInfo& field : type.Fields()) {
        JSONNodePtr member = value.GetNode(field.Name());
        // A field the tree lacks gets no element at all, unlike a null one, which gets an element
        // marked nil.
        if (!member) continue;
        WriteValue(element.append_child(field.Name().c_str()), field.Shape(), *member);
    }
}

// Nullable layers are peeled off first, so a list of optional structs names its items just as a
// list of plain structs does. Reading does not depend on this name: ReadValue takes each child
// element of a list in order.
std::string ItemName(const ValueShape& shape) {
    const ValueShape* inner = &shape;
    while (inner->form == Form::Nullable) inner = inner->element;
    return inner->form == Form::Record ? inner->record().ShortName() : "item";
}

void WriteValue(pugi::xml_node element, const ValueShape& shape, const JSONNode& value) {
    // Tested before the shape, so a null of any form is written the same way and the Nullable case
    // below only has to unwrap a present value. A null list item still gets its element, which
    // keeps the later items in position.
    if (value.IsNull() || value.IsNone()) {
        element.append_attribute(kNil) = "true";
        return;
    }
    switch (shape.form) {
        case Form::Bool:
        case Form::Number:
        case Form::String:
        case Form::NameOrNumber:
            element.text().set(value.Value().c_str());
            break;
        case Form::Array: {
            const std::string itemName = ItemName(*shape.element);
            for (int i = 0; i < value.Count(); ++i) {
                WriteValue(element.append_child(itemName.c_str()), *shape.element, value[i]);
            }
            break;
        }
        case Form::Record:
            WriteRecord(element, shape.record(), value);
            break;
        case Form::Nullable:
            WriteValue(element, *shape.element, value);
            break;
        case Form::JSONText:
            // The whole subtree becomes the text of one element, and ReadValue parses it back from
            // there.
            element.text().set(value.ToString().c_str());
            break;
    }
}

// A scalar's text as the JSON node its field reads; text that is not of the expected form stays a string, so that
// the field's own check names what was found.
JSONNodePtr ScalarNode(const std::string& text, Form form) {
    // Only the exact words count: "true" becomes a boolean, while "True" or "1" goes on as a
    // string.
    if (form == Form::Bool && (text == "true" || text == "false")) return std::make_shared<JSONBool>(text == "true");
    if (form == Form::Number || form == Form::NameOrNumber) {
        try {
            JSONNodePtr parsed = JSONNode::Parse(text);
            // For a NameOrNumber field "3" becomes a number. A member name such as "Shop" is no
            // number, whether parsing throws or not, and falls through to the string below.
            if (parsed->IsNumber()) return parsed;
        } catch (const JSONParseError&) {
        }
    }
    return std::make_shared<JSONString>(text);
}

JSONNodePtr ReadValue(pugi::xml_node element, const ValueShape& shape);

JSONNodePtr ReadRecord(pugi::xml_node element, const TypeInfo& type) {
    auto object = JSONObject::Make();
    for (pugi::xml_node child : element.children()) {
        // Text lying between the elements is no field and is passed over.
        if (child.type() != pugi::node_element) continue;
        const platform::FieldInfo* field = type.FindField(child.name());
        // An unknown element is passed on as text, for the field list to refuse by name.
        object->Set(child.name(), field ? ReadValue(child, field->Shape()) : std::make_shared<JSONString>(""));
    }
    return object;
}

JSONNodePtr ReadValue(pugi::xml_node element, const ValueShape& shape) {
    // A missing attribute reads as false. This comes before the shape is looked at, mirroring
    // WriteValue, so a nil element gives null whatever it contains.
    if (element.attribute(kNil).as_bool()) return std::make_shared<JSONNull>();
    switch (shape.form) {
        case Form::Bool:
        case Form::Number:
        case Form::String:
        case Form::NameOrNumber:
            return ScalarNode(element.child_value(), shape.form);
        case Form::Array: {
            auto array = JSONArray::Make();
            for (pugi::xml_node child : element.children()) {
                if (child.type() == pugi::node_element) array->Add(ReadValue(child, *shape.element));
            }
            // An element without child elements gives an empty list, which is distinct from the
            // null of a nil element.
            return array;
        }
        case Form::Record:
            return ReadRecord(element, shape.record());
        case Form::Nullable:
            return ReadValue(element, *shape.element);
        case Form::JSONText:
            try {
                return JSONNode::Parse(element.child_value());
            } catch (const JSONParseError& e) {
                throw XmlException(fmt::format("the element '{}' holds no JSON value: {}", element.name(), e.what()));
            }
    }
    // Each case above returns or throws, so this is reached only by a form that has no case.
    return std::make_shared<JSONNull>();
}

}  // namespace

std::string SerializeUtils::WriteXml(const TypeInfo& type, const void* instance) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    // The root takes the type's short name, which ReadXml compares before it loads anything.
    WriteRecord(document.append_child(type.ShortName().c_str()), type, *type.SaveFields(instance));
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

void SerializeUtils::ReadXml(const TypeInfo& type, void* instance, std::string_view xml) {
    pugi::xml_document document;
    // Whitespace-only text is a value (a string of blanks), and line ends stay as written.
    const unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        throw XmlException(fmt::format("malformed XML at byte {}: {}", parsed.offset, parsed.description()));
    }
    const pugi::xml_node root = document.document_element();
    if (type.ShortName() != root.name()) {
        throw InvalidCastException(fmt::format("the XML holds a {}, not a {}", root.name(), type.ShortName()));
    }
    platform::LoadContext context("XML");
    try {
        // ReadRecord builds the complete tree before LoadFields is entered, so a JSONText element
        // that does not parse throws while the instance is still untouched. Type mismatches
        // surface inside LoadFields as ContentError and leave here as XmlException, the error
        // callers are told to expect.
        type.LoadFields(instance, *ReadRecord(root, type), context);
    } catch (const platform::ContentError& e) {
        throw XmlException(e.what());
    }
}

}  // namespace Orvane::Tools::Class

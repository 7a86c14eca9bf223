#pragma once
// Lets a field hold any JSON value as it is (a JSON node pointer): saved as itself and read as a copy of the node it
// is given, null standing for nothing. The reflection helpers' value records keep values of the kinds they do not
// type (enums, references, lists, records) in this form.

#include "platform/json/JSON.h"
#include "platform/reflect/FieldTraits.h"

template <>
struct platform::FieldTraits<Orvane::Libs::JSON::JSONNodePtr> {
    static std::string TypeName() { return "json"; }
    static Orvane::Libs::JSON::JSONNodePtr Save(const Orvane::Libs::JSON::JSONNodePtr& value) {
        return value ? value : reflect_detail::NullNode();
    }
    static void Load(const Orvane::Libs::JSON::JSONNode& node, Orvane::Libs::JSON::JSONNodePtr& value, LoadContext&) {
        value = node.IsNull() || node.IsNone() ? nullptr : node.Clone();
    }
};

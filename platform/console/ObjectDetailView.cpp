/*
 * Inspects and edits one scene object's components through their registered type information.
 * Gather pairs each component with the types of its class chain and their fields, and the text
 * helpers take all three, since a field's accessors work on a pointer to the type that lists it.
 * Values pass through JSON nodes between field and text. The setters store state and request a
 * rebuild, and RebuildView then reads everything afresh.
 */
#include "platform/console/ObjectDetailView.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/json/JSON.h"
#include "platform/reflect/ContentError.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;

void ObjectDetailView::SetObject(SceneObject* object) {
    _object = Ref<SceneObject>(object);
    SetTitle(object ? object->Name() : "Object");
    RequestRebuild();
}

void ObjectDetailView::SetShowBaseClasses(bool show) {
    _showBaseClasses = show;
    RequestRebuild();
}

// The entries point straight at the components, so they are for immediate use. With no object to
// show the list is empty.
std::vector<ObjectDetailView::ComponentEntry> ObjectDetailView::Gather() const {
    std::vector<ComponentEntry> entries;
    SceneObject* object = _object.Get();
    if (!object) return entries;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        const TypeInfo* type = TypeRegistry::Get().TypeOfComponent(component);
        if (!type) continue;
        ComponentEntry entry;
        entry.component = &component;
        // Follows the first registered base at each step, so a chain is one line upwards even
        // where a class has several bases.
        for (const TypeInfo* step = type; step; step = step->Bases().empty() ? nullptr : step->Bases().front()) {
            ClassFields fields;
            fields.type = step;
            for (const FieldInfo& field : step->Fields()) {
                // Keeps a field under the class that declares it, so that one a derived type lists
                // too does not appear twice in the chain.
                if (&field.DeclaringType() == step) fields.fields.push_back(&field);
            }
            entry.chain.push_back(std::move(fields));
            if (!_showBaseClasses) break;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string ObjectDetailView::ValueText(Component& component, const TypeInfo& type, const FieldInfo& field) {
    // `field` is one of `type`'s own list, whose accessors take a pointer to `type`.
    const void* instance = type.Cast(component);
    if (!instance) return {};
    const JSONNodePtr value = field.Get(instance);
    if (!value) return {};
    std::string text = value->Value();
    return text.empty() && field.Kind() != FieldKind::String ? value->ToString() : text;
}

bool ObjectDetailView::WriteField(Component& component, const TypeInfo& type, const FieldInfo& field,
                                  const std::string& text) {
    void* instance = type.Cast(component);
    if (!instance || field.IsReadOnly()) return false;
    JSONNodePtr value;
    switch (field.Kind()) {
        case FieldKind::Integer: {
            int64_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The whole text must be used up: "12" passes, "12x" stops at the x and is refused, as
            // is a number too large for int64_t.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
            value = JSONNode::FromObject(number);
            break;
        }
        case FieldKind::Float: {
            char* end = nullptr;
            const double number = std::strtod(text.c_str(), &end);
            // For empty text strtod leaves end at the start, which is also the text's end, so
            // emptiness needs its own test. "1e999" overflows to infinity and fails isfinite.
            if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(number)) return false;
            value = JSONNode::FromObject(number);
            break;
        }
        case FieldKind::Bool:
            if (text != "true" && text != "false") return false;
            value = JSONNode::FromObject(text == "true");
            break;
        case FieldKind::String:
            value = JSONNode::FromObject(std::string_view(text));
            break;
        default:
            return false;
    }
    try {
        LoadContext context("console");
        field.Set(instance, *value, context);
    } catch (const ContentError&) {
        return false;  // out of the field's range: the value stays
    }
    return true;
}

std::string ObjectDetailView::InvokeMethod(Component& component, const TypeInfo& type, const MethodInfo& method) {
    if (method.IsStatic()) return method.Invoke(nullptr);
    void* instance = type.Cast(component);
    return instance ? method.Invoke(instance) : std::string();
}

void ObjectDetailView::RebuildView() {
    Clear();
    for (const ComponentEntry& entry : Gather()) {
        // A chain holds at least the component's own class, so front() exists. Base class fields
        // go under this same category.
        ConsoleNode& category = Root().AddCategory(entry.chain.front().type->ShortName());
        for (const ClassFields& fields : entry.chain) {
            for (const FieldInfo* field : fields.fields) {
                category.AddLine(field->Name() + " = " + ValueText(*entry.component, *fields.type, *field));
            }
        }
    }
}

}  // namespace platform

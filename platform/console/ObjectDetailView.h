#pragma once
// The console's object inspector: one scene object's components, each with its class and that class's registered
// bases, their fields with current values and their listed methods. The base view shows the fields as read-only
// lines; the program overrides RebuildView for its own layout and uses the gathering and writing helpers here.

#include <string>
#include <vector>

#include "platform/console/ConsoleView.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace platform {

class Component;
class SceneObject;

class ObjectDetailView : public ConsoleView {
public:
    // One class of a component's chain and the fields it declares itself.
    struct ClassFields {
        const TypeInfo* type = nullptr;
        std::vector<const FieldInfo*> fields;
    };
    struct ComponentEntry {
        Component* component = nullptr;
        // The component's own class first, then its bases; only the first when base classes are not shown.
        std::vector<ClassFields> chain;
    };

    ObjectDetailView() : ConsoleView("Object") {}

    SceneObject* Object() const { return _object.Get(); }
    void SetObject(SceneObject* object);

    // Whether base classes are listed beside each component's own class.
    bool ShowBaseClasses() const { return _showBaseClasses; }
    void SetShowBaseClasses(bool show);

    void RebuildView() override;

    // The object's registered components in component order (unregistered ones are left out).
    std::vector<ComponentEntry> Gather() const;
    // The field's value as text ("12", "true", "name", or the JSON of a list or record).
    static std::string ValueText(Component& component, const TypeInfo& type, const FieldInfo& field);
    // Writes text that parses as the field's type (a number for numbers, "true"/"false" for flags, any text for
    // texts); false, and nothing written, for anything else.
    static bool WriteField(Component& component, const TypeInfo& type, const FieldInfo& field, const std::string& text);
    // Calls a listed method on the component (static ones without it); its result as text.
    static std::string InvokeMethod(Component& component, const TypeInfo& type, const MethodInfo& method);

private:
    Ref<SceneObject> _object;
    bool _showBaseClasses = true;
};

}  // namespace platform

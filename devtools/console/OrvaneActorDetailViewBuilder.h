#pragma once
// The console's inspector for one scene object: per component its class (and, when asked, each base class) with
// editable fields by type and buttons for the class's own parameterless methods. An edit or a press reaches the
// object only through the console, whose gate is asked first.

#include <string>

#include "platform/console/ObjectDetailView.h"

namespace platform {
class Component;
}

namespace Orvane::DevTools::Console {

class OrvaneActorDetailViewBuilder : public platform::ObjectDetailView {
public:
    // Base classes start hidden; the choice then lasts as long as the view. (Set before the first build, so that
    // building asks for no second one.)
    OrvaneActorDetailViewBuilder() { SetShowBaseClasses(false); }

    void RebuildView() override;
    // Four categories under `parent` (public, non-public, public static, non-public static) with a button per
    // method that `type` declares itself; nothing without a component.
    void DisplayMethods(platform::ConsoleNode& parent, platform::Component* object, const platform::TypeInfo& type);
    // "int32", "List<Item>" or the last dotted part of a name.
    static std::string GetTypeName(const std::string& type);

    bool alreadyInit = false;  // built once

private:
    void AddFieldRow(platform::ConsoleNode& parent, platform::Component& component, const platform::TypeInfo& type,
                     const platform::FieldInfo& field);
};

}  // namespace Orvane::DevTools::Console

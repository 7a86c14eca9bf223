/*
 * Each build empties the tree and walks the gathered components, giving each a collapsed category
 * with one fields part and one methods part per class in its chain. The rows and buttons keep
 * handlers that run long after the build, so they hold the component through a Ref and look it up
 * again at each use. Type, field and method descriptions are held by plain reference or pointer
 * and must outlive the tree.
 */
#include "devtools/console/OrvaneActorDetailViewBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <functional>
#include <typeinfo>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Orvane::DevTools::Console {
namespace {

constexpr const char* kDim = "<alpha=#66>";
constexpr const char* kFull = "<alpha=#FF>";

// A colour of its own per title, so that neighbouring classes read apart.
std::string ColourFor(const std::string& text) {
    const uint32_t hash = static_cast<uint32_t>(std::hash<std::string>{}(text));
    // The mask keeps each colour byte within 00 to 7F and the addition lifts it to 40 to BF, so no
    // byte carries into the next and no title gets near black or white. A hash of 0 gives #404040,
    // and one with all bits set gives 7F7F7F + 404040 = #BFBFBF.
    return fmt::format("#{:06X}", (hash & 0x7F7F7Fu) + 0x404040u);
}

// Decided by the exact C++ type, not by the field's kind: a 64-bit integer, for instance, gets no
// number input.
bool IsNumberField(const platform::FieldInfo& field) {
    const std::type_info& type = field.ValueType();
    return type == typeid(int32_t) || type == typeid(uint32_t) || type == typeid(float) || type == typeid(double);
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Erase(std::string text, std::string_view part) {
    // Searches from the start after each removal, so a match formed by joining the two sides goes
    // too. The part must not be empty: it would be found at 0 for ever.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
    return text;
}

}  // namespace

std::string OrvaneActorDetailViewBuilder::GetTypeName(const std::string& type) {
    auto last = [](const std::string& text) {
        const size_t dot = text.rfind('.');
        return dot == std::string::npos ? text : text.substr(dot + 1);
    };
    const size_t open = type.find('[');
    // For "list[game.Item]" the bracket is at 4 and the size is 15, so 15 - 4 - 2 = 9 characters
    // from 5 on give "game.Item", and the result is "List<Item>". The last character is taken to
    // be the closing bracket. A bare "list[" fails the size test and falls through to the plain
    // case.
    if (type.rfind("list", 0) == 0 && open != std::string::npos && type.size() > open + 1) {
        return "List<" + last(type.substr(open + 1, type.size() - open - 2)) + ">";
    }
    return last(type);
}

void OrvaneActorDetailViewBuilder::RebuildView() {
    alreadyInit = true;
    Clear();
    Root().AddCategory("Settings").AddCheckbox("Show base classes", ShowBaseClasses(), [this](bool show) {
        SetShowBaseClasses(show);
    });
    for (const ComponentEntry& entry : Gather()) {
        // The chain's first class names the category, so an entry must hold at least one class.
        platform::ConsoleNode& category = Root().AddCategory(entry.chain.front().type->ShortName());
        for (const ClassFields& fields : entry.chain) {
            const std::string name = fields.type->ShortName();
            platform::ConsoleNode& variables = category.AddCategory(name + " Variables");
            const std::string title = "<size=110%>" + name + "<size=85%>\n";
            // The colour comes from the title with its size tags, so one class keeps the same
            // colour under each component within a run.
            variables.AddLine("<color=" + ColourFor(title) + ">" + title + "</color>");
            for (const platform::FieldInfo* field : fields.fields) {
                AddFieldRow(variables, *entry.component, *fields.type, *field);
            }
            DisplayMethods(category.AddCategory(name + " Methods"), entry.component, *fields.type);
        }
        category.Collapse();
    }
}

void OrvaneActorDetailViewBuilder::AddFieldRow(platform::ConsoleNode& parent, platform::Component& component,
                                               const platform::TypeInfo& type, const platform::FieldInfo& field) {
    // Read once while the row is built; the row starts from this text.
    const std::string value = ValueText(component, type, field);
    // The row outlives neither the component nor the field list, but a handler may run after the object is gone.
    platform::Ref<platform::Component> target(component);
    auto write = [target, &type, &field](const std::string& text) {
        // Text that does not parse as the field's type is left out, as the field's own check says.
        if (platform::Component* live = target.Get()) ObjectDetailView::WriteField(*live, type, field, text);
    };
    if (IsNumberField(field)) {
        parent.AddNumberInput(field.Name(), value, write);
    } else if (field.Kind() == platform::FieldKind::Bool) {
        // Lowercased first, so "True" and "true" both tick the box; any other text leaves it
        // clear.
        parent.AddCheckbox(field.Name(), Lower(value) == "true",
                           [write](bool checked) { write(checked ? "true" : "false"); });
    } else if (field.Kind() == platform::FieldKind::String) {
        parent.AddTextInput(field.Name(), value, write);
    } else {
        // Remaining kinds are shown as text with no handler, so they cannot be edited here.
        parent.AddLine(std::string(kDim) + field.TypeName() + kFull + " " + field.Name() + " = " + value + "\n\n");
    }
}

void OrvaneActorDetailViewBuilder::DisplayMethods(platform::ConsoleNode& parent, platform::Component* object,
                                                  const platform::TypeInfo& type) {
    if (!object) return;
    struct Kind {
        const char* category;
        const char* prefix;
        bool isPublic;
        bool isStatic;
    };
    static constexpr Kind kKinds[] = {{"Public Methods", "public ", true, false},
                                      {"Non-Public Methods", "", false, false},
                                      {"Public Static Methods", "public static ", true, true},
                                      {"Non-Public Static Methods", "static ", false, true}};
    platform::Ref<platform::Component> target(*object);
    for (const Kind& kind : kKinds) {
        // Added before the methods are collected, so a category appears even when it stays empty.
        platform::ConsoleNode& category = parent.AddCategory(kind.category);
        std::vector<const platform::MethodInfo*> methods;
        for (const platform::MethodInfo& method : type.Methods()) {
            // The two flags have four combinations, one per kind, so a method the type declares
            // lands in exactly one category. Inherited methods fail the address comparison and are
            // left out.
            if (&method.DeclaringType() == &type && method.IsPublic() == kind.isPublic &&
                method.IsStatic() == kind.isStatic) {
                methods.push_back(&method);
            }
        }
        std::sort(methods.begin(), methods.end(),
                  [](const platform::MethodInfo* a, const platform::MethodInfo* b) { return a->Name() < b->Name(); });
        for (const platform::MethodInfo* method : methods) {
            const std::string label = std::string(kDim) + kind.prefix + kFull + GetTypeName(method->ResultTypeName()) +
                                      " " + method->Name() + "()";
            category.AddButton(label, [target, &type, method, label] {
                platform::Component* live = target.Get();
                // Once the object is gone, an instance method does nothing, while a static one
                // still runs, with a null instance.
                if (!live && !method->IsStatic()) return;
                try {
                    const std::string result = live ? InvokeMethod(*live, type, *method) : method->Invoke(nullptr);
                    // A method without a result has run by now but leaves no log line.
                    if (!method->ReturnsValue()) return;
                    std::string shown;
                    // A tab follows each line break, so a result of several lines stays indented
                    // under the heading. The alpha tags are taken out of the label for the log:
                    // the button for a public Foo reads "Invoking: public int32 Foo()".
                    for (char c : result) shown += c == '\n' ? std::string("\n\t") : std::string(1, c);
                    platform::Log::Info("Invoking: " + Erase(Erase(label, kDim), kFull) + "\n\t" + shown);
                } catch (const std::exception& e) {
                    // An exception from the method ends here as a log line and does not reach the
                    // console's button handling.
                    platform::Log::Error("Developer console: " + method->Name() + "() failed: " + e.what());
                }
            });
        }
    }
}

}  // namespace Orvane::DevTools::Console

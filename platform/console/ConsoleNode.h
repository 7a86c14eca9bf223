#pragma once
// One element of a console view: a category (a foldable group), a checkbox, a numeric or text input, a read-only
// line or a button. Views are trees of these; the console's actions (toggle, edit, press) reach a node's handler
// only through the console, which checks its gate first.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

class SceneObject;

class ConsoleNode {
public:
    enum class Kind { Category, Checkbox, NumberInput, TextInput, Line, Button };

    explicit ConsoleNode(Kind kind, std::string label = {}) : _kind(kind), _label(std::move(label)) {}
    ConsoleNode(const ConsoleNode&) = delete;
    ConsoleNode& operator=(const ConsoleNode&) = delete;

    Kind GetKind() const { return _kind; }
    // May carry rich-text tags ("<size=110%>"); PlainLabel has them removed.
    const std::string& Label() const { return _label; }
    std::string PlainLabel() const { return StripTags(_label); }
    // An input's current text, a line's text.
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    bool IsChecked() const { return _checked; }
    bool IsCollapsed() const { return _collapsed; }
    void SetCollapsed(bool collapsed) { _collapsed = collapsed; }
    // Folds this category and every category below it.
    void Collapse();

    // The scene object a search entry stands for; empty for the others.
    const Ref<SceneObject>& Object() const { return _object; }
    void SetObject(SceneObject* object);

    ConsoleNode& AddCategory(std::string label);
    ConsoleNode& AddCheckbox(std::string label, bool checked, std::function<void(bool)> onToggle);
    ConsoleNode& AddNumberInput(std::string label, std::string text, std::function<void(const std::string&)> onEdit);
    ConsoleNode& AddTextInput(std::string label, std::string text, std::function<void(const std::string&)> onEdit);
    ConsoleNode& AddLine(std::string text);
    ConsoleNode& AddButton(std::string label, std::function<void()> onPress);
    void Clear() { _children.clear(); }
    void SetOnPress(std::function<void()> onPress) { _onPress = std::move(onPress); }

    const std::vector<std::unique_ptr<ConsoleNode>>& Children() const { return _children; }
    // A descendant by plain labels joined with '/' ("Settings/Show base classes"), a child whose whole label is the
    // path first; null when none matches.
    ConsoleNode* Find(std::string_view path);

    // What the console calls after its gate passed.
    void Toggle(bool checked);
    void Edit(const std::string& text);
    void Press();

    // The text with every "<...>" tag removed.
    static std::string StripTags(std::string_view text);

private:
    ConsoleNode& Add(std::unique_ptr<ConsoleNode> node);

    Kind _kind;
    std::string _label;
    std::string _text;
    bool _checked = false;
    bool _collapsed = false;
    Ref<SceneObject> _object;
    std::function<void(bool)> _onToggle;
    std::function<void(const std::string&)> _onEdit;
    std::function<void()> _onPress;
    std::vector<std::unique_ptr<ConsoleNode>> _children;
};

}  // namespace platform

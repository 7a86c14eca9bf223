/*
 * Builds the console's view tree, finds nodes in it by label path and runs their handlers. Each
 * Add method fills a node and hands it to its parent, which owns it. The returned reference stays
 * valid while siblings are added, since nodes live on the heap, and ends when the parent is
 * cleared or destroyed. Toggle, Edit and Press change the node's state and call the handler if one
 * is set.
 */
#include "platform/console/ConsoleNode.h"

#include "platform/scene/SceneObject.h"

namespace platform {

void ConsoleNode::Collapse() {
    if (_kind == Kind::Category) _collapsed = true;
    // Goes down through nodes of every kind, though only categories are marked as folded.
    for (const auto& child : _children) child->Collapse();
}

void ConsoleNode::SetObject(SceneObject* object) {
    _object = Ref<SceneObject>(object);
}

ConsoleNode& ConsoleNode::Add(std::unique_ptr<ConsoleNode> node) {
    _children.push_back(std::move(node));
    return *_children.back();
}

ConsoleNode& ConsoleNode::AddCategory(std::string label) {
    return Add(std::make_unique<ConsoleNode>(Kind::Category, std::move(label)));
}

ConsoleNode& ConsoleNode::AddCheckbox(std::string label, bool checked, std::function<void(bool)> onToggle) {
    auto node = std::make_unique<ConsoleNode>(Kind::Checkbox, std::move(label));
    node->_checked = checked;
    node->_onToggle = std::move(onToggle);
    return Add(std::move(node));
}

ConsoleNode& ConsoleNode::AddNumberInput(std::string label, std::string text,
                                         std::function<void(const std::string&)> onEdit) {
    auto node = std::make_unique<ConsoleNode>(Kind::NumberInput, std::move(label));
    node->_text = std::move(text);
    node->_onEdit = std::move(onEdit);
    return Add(std::move(node));
}

ConsoleNode& ConsoleNode::AddTextInput(std::string label, std::string text,
                                       std::function<void(const std::string&)> onEdit) {
    auto node = std::make_unique<ConsoleNode>(Kind::TextInput, std::move(label));
    node->_text = std::move(text);
    node->_onEdit = std::move(onEdit);
    return Add(std::move(node));
}

ConsoleNode& ConsoleNode::AddLine(std::string text) {
    auto node = std::make_unique<ConsoleNode>(Kind::Line);
    node->_text = std::move(text);
    return Add(std::move(node));
}

ConsoleNode& ConsoleNode::AddButton(std::string label, std::function<void()> onPress) {
    auto node = std::make_unique<ConsoleNode>(Kind::Button, std::move(label));
    node->_onPress = std::move(onPress);
    return Add(std::move(node));
}

ConsoleNode* ConsoleNode::Find(std::string_view path) {
    // A label may hold '/' itself (a search entry is an object's path): the whole rest matching comes first.
    for (const auto& child : _children) {
        // With children "Shop/Items" and "Shop", the path "Shop/Items" gives the first, even if
        // "Shop" has a child "Items".
        if (child->PlainLabel() == path) return child.get();
    }
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->PlainLabel() != first) continue;
        if (slash == std::string_view::npos) return child.get();
        // A miss below one child does not end the search: siblings may share a label, and the next
        // one is tried with the same rest of the path.
        if (ConsoleNode* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void ConsoleNode::Toggle(bool checked) {
    // The state is stored before the handler runs, so a handler that reads IsChecked sees the new
    // value. Edit keeps the same order for the text.
    _checked = checked;
    if (_onToggle) _onToggle(checked);
}

void ConsoleNode::Edit(const std::string& text) {
    _text = text;
    if (_onEdit) _onEdit(text);
}

void ConsoleNode::Press() {
    // A category only folds or unfolds, and a handler given to it by SetOnPress is not called.
    // Other kinds without a handler ignore the press.
    if (_kind == Kind::Category) {
        _collapsed = !_collapsed;
    } else if (_onPress) {
        _onPress();
    }
}

std::string ConsoleNode::StripTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            // A '<' with no '>' after it is ordinary text: "a < b" stays whole, while
            // "<b>Shop</b>" becomes "Shop". Anything between the two signs counts as a tag, so "1
            // <2> 3" loses its 2.
            if (close != std::string_view::npos) {
                // Lands on the '>' itself, and the loop's own step then moves past it.
                i = close;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

}  // namespace platform

/*
 * Flattens a view's node tree into lines of text, depth first and in child order. Lines writes the
 * title and hands the root's children to Print, which adds a node's own output and calls itself
 * for the children of an unfolded category. The root gets no line, so its children start without
 * an indent and an empty view gives just the title.
 */
#include "platform/console/ConsoleText.h"

namespace platform {

namespace {

void Print(const ConsoleNode& node, int depth, std::vector<std::string>& lines) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    const std::string label = node.PlainLabel();
    switch (node.GetKind()) {
        case ConsoleNode::Kind::Category:
            lines.push_back(indent + (node.IsCollapsed() ? "[+] " : "[-] ") + label);
            if (!node.IsCollapsed()) {
                for (const auto& child : node.Children()) Print(*child, depth + 1, lines);
            }
            return;
        case ConsoleNode::Kind::Checkbox:
            lines.push_back(indent + (node.IsChecked() ? "[x] " : "[ ] ") + label);
            return;
        case ConsoleNode::Kind::NumberInput:
        case ConsoleNode::Kind::TextInput:
            lines.push_back(indent + label + ": [" + node.Text() + "]");
            return;
        case ConsoleNode::Kind::Button:
            lines.push_back(indent + "(" + label + ")");
            return;
        case ConsoleNode::Kind::Line: {
            // The text is split at line breaks and empty pieces are dropped, so one node can give
            // several lines, or none when its text is empty. The pieces all get the node's indent.
            const std::string text = ConsoleNode::StripTags(node.Text());
            size_t start = 0;
            while (start <= text.size()) {
                const size_t end = text.find('\n', start);
                const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
                if (!line.empty()) lines.push_back(indent + line);
                if (end == std::string::npos) break;
                start = end + 1;
            }
            return;
        }
    }
}

}  // namespace

std::vector<std::string> ConsoleText::Lines(const ConsoleView& view) {
    std::vector<std::string> lines{"== " + view.Title() + " =="};
    for (const auto& child : view.Root().Children()) Print(*child, 0, lines);
    return lines;
}

}  // namespace platform

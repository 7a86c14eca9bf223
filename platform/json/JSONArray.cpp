// Arrays: an ordered list of nodes. A missing node is stored as a JSON null so that no child is ever empty.
#include "platform/json/JSON.h"

namespace Orvane::Libs::JSON {

namespace {

// Contains, Equals, Clone and the writer dereference items unchecked, so each insertion has to
// pass through here.
JSONNodePtr OrNull(JSONNodePtr node) {
    return node ? std::move(node) : std::make_shared<JSONNull>();
}

}  // namespace

JSONNodePtr JSONArray::GetNode(std::string_view) const {
    return nullptr;
}

JSONNodePtr JSONArray::GetNode(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _items[static_cast<size_t>(index)];
}

void JSONArray::Set(int index, JSONNodePtr node) {
    if (index < 0) return;
    // An index past the end appends without padding: with two items, Set(7, x) stores x at index
    // 2.
    if (index >= Count())
        _items.push_back(OrNull(std::move(node)));
    else
        _items[static_cast<size_t>(index)] = OrNull(std::move(node));
}

// The key is dropped. Nulls and empty strings are kept here, whereas JSONObject::Add skips them.
void JSONArray::Add(std::string_view, JSONNodePtr node) {
    Add(std::move(node));
}

void JSONArray::Add(JSONNodePtr node) {
    _items.push_back(OrNull(std::move(node)));
}

JSONNodePtr JSONArray::Remove(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    // Taken out before the erase, which destroys the slot and moves later items down by one index.
    JSONNodePtr node = std::move(_items[static_cast<size_t>(index)]);
    _items.erase(_items.begin() + index);
    return node;
}

// Matches by pointer identity and removes the first occurrence only; Contains compares by value
// instead.
JSONNodePtr JSONArray::Remove(const JSONNodePtr& node) {
    if (!node) return nullptr;
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i] == node) return Remove(static_cast<int>(i));
    return nullptr;
}

bool JSONArray::Contains(const JSONNodePtr& node) const {
    if (!node) return false;
    for (const auto& item : _items)
        if (item->Equals(*node)) return true;
    return false;
}

// Shares ownership with the existing holders rather than copying; the result is null when no
// shared pointer owns this array.
JSONArrayPtr JSONArray::AsArray() const {
    return std::const_pointer_cast<JSONArray>(std::static_pointer_cast<const JSONArray>(weak_from_this().lock()));
}

void JSONArray::WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const {
    if (_items.empty()) {
        out += "[]";
        return;
    }
    bool indented = mode == JSON_TEXTMODE::Indent;
    // Items sit one step deeper than the closing bracket: indent 2 with step 2 puts items at
    // column 4 and the bracket at 2.
    int inner = indent + indentStep;
    out += '[';
    for (size_t i = 0; i < _items.size(); ++i) {
        if (i > 0) out += ',';
        if (indented) {
            out += '\n';
            out.append(static_cast<size_t>(inner), ' ');
        }
        _items[i]->WriteToStringBuilder(out, inner, indentStep, mode);
    }
    if (indented) {
        out += '\n';
        out.append(static_cast<size_t>(indent), ' ');
    }
    out += ']';
}

bool JSONArray::Equals(const JSONNode& other) const {
    if (this == &other) return true;
    auto array = dynamic_cast<const JSONArray*>(&other);
    // Equal sizes let the loop index both vectors; order counts, so [1,2] differs from [2,1].
    if (!array || array->_items.size() != _items.size()) return false;
    for (size_t i = 0; i < _items.size(); ++i)
        if (!_items[i]->Equals(*array->_items[i])) return false;
    return true;
}

JSONNodePtr JSONArray::Clone() const {
    auto copy = Make();
    copy->_items.reserve(_items.size());
    // Children are cloned recursively, so changing the copy leaves this array's nodes untouched.
    for (const auto& item : _items) copy->_items.push_back(OrNull(item->Clone()));
    return copy;
}

}  // namespace Orvane::Libs::JSON

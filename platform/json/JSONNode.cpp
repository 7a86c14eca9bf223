// The defaults every node kind shares: scalars have no children, and missing lookups end on the shared none node.
#include <cmath>

#include "platform/json/JSON.h"

namespace Orvane::Libs::JSON {

namespace {

// What a missing member or index reads as: 0, "" and false, printed as null so a text stays valid JSON.
class JSONNone final : public JSONNode {
public:
    JSONNODE_TYPE Tag() const override { return JSONNODE_TYPE::None; }
    std::string ToString() const override { return "null"; }
    void WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const override { out += "null"; }
    JSONNodePtr Clone() const override { return std::make_shared<JSONNone>(); }
};

}  // namespace

const JSONNode& JSONNode::NoneNode() {
    static const JSONNone none;
    return none;
}

JSONNodePtr JSONNode::GetNode(std::string_view) const {
    return nullptr;
}
JSONNodePtr JSONNode::GetNode(int) const {
    return nullptr;
}

const JSONNode& JSONNode::operator[](std::string_view key) const {
    // The container keeps the child alive, so the reference outlives the temporary pointer.
    JSONNodePtr node = GetNode(key);
    return node ? *node : NoneNode();
}

const JSONNode& JSONNode::operator[](int index) const {
    JSONNodePtr node = GetNode(index);
    return node ? *node : NoneNode();
}

void JSONNode::Set(std::string_view, JSONNodePtr) {}
void JSONNode::Set(int, JSONNodePtr) {}
void JSONNode::Add(std::string_view, JSONNodePtr) {}
void JSONNode::Add(JSONNodePtr) {}

JSONNodePtr JSONNode::Accumulate(std::string_view key, JSONNodePtr node) {
    Add(key, std::move(node));
    // A node that no shared pointer owns (a stack value) has no self to hand back.
    return weak_from_this().lock();
}

JSONNodePtr JSONNode::SafeAccumulate(std::string_view key, JSONNodePtr node) {
    if (node) return Accumulate(key, std::move(node));
    return weak_from_this().lock();
}

void JSONNode::AddStringified(std::string_view key, const JSONNodePtr& node) {
    if (node) Add(key, std::make_shared<JSONString>(node->ToString()));
}

JSONNodePtr JSONNode::Remove(std::string_view) {
    return nullptr;
}
JSONNodePtr JSONNode::Remove(int) {
    return nullptr;
}
JSONNodePtr JSONNode::Remove(const JSONNodePtr&) {
    return nullptr;
}

JSONObjectPtr JSONNode::AsObject() const {
    return nullptr;
}
JSONArrayPtr JSONNode::AsArray() const {
    return nullptr;
}

std::string JSONNode::ToString() const {
    return ToString(JSON_TEXTMODE::Compact);
}

std::string JSONNode::ToString(JSON_TEXTMODE mode, int indentStep) const {
    std::string out;
    WriteToStringBuilder(out, 0, indentStep < 0 ? 0 : indentStep, mode);
    return out;
}

bool JSONNode::Equals(const JSONNode& other) const {
    if (this == &other) return true;
    if (Tag() != other.Tag() || IsRecord() || other.IsRecord()) return false;
    switch (Tag()) {
        case JSONNODE_TYPE::String:
            return Value() == other.Value();
        case JSONNODE_TYPE::Boolean:
            return AsBool() == other.AsBool();
        case JSONNODE_TYPE::NullValue:
        case JSONNODE_TYPE::None:
            return true;
        default:
            // Containers and numbers compare in their own overrides.
            return false;
    }
}

JSONNodePtr JSONNode::FromObject(const JSONNodePtr& node) {
    if (node && node->IsRecord()) return node->AsObject();
    return node;
}

JSONNodePtr JSONNode::FromObject(int32_t value) {
    return std::make_shared<JSONNumber>(static_cast<int64_t>(value));
}
JSONNodePtr JSONNode::FromObject(int64_t value) {
    return std::make_shared<JSONNumber>(value);
}
JSONNodePtr JSONNode::FromObject(double value) {
    return std::make_shared<JSONNumber>(value);
}
JSONNodePtr JSONNode::FromObject(bool value) {
    return std::make_shared<JSONBool>(value);
}
JSONNodePtr JSONNode::FromObject(std::string_view value) {
    return std::make_shared<JSONString>(std::string(value));
}

}  // namespace Orvane::Libs::JSON

// Objects keep their members in a vector (member order is part of the document) and, once they hold more than a
// handful, an open-addressing index of positions beside it so lookups stay constant-time on large objects.
#include <functional>

#include "platform/json/JSON.h"

namespace Orvane::Libs::JSON {

namespace {

// Below this many members a linear scan beats hashing the key.
constexpr size_t IndexThreshold = 8;
constexpr uint32_t EmptySlot = 0;

size_t HashKey(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

JSONNodePtr OrNull(JSONNodePtr node) {
    return node ? std::move(node) : std::make_shared<JSONNull>();
}

}  // namespace

struct JSONObject::Impl {
    std::vector<std::pair<std::string, JSONNodePtr>> members;
    // Position + 1 of a member per slot (0 = free); empty while the object is small. Size is a power of two and at
    // least twice the member count.
    std::vector<uint32_t> slots;

    int Find(std::string_view key) const {
        if (slots.empty()) {
            for (size_t i = 0; i < members.size(); ++i)
                if (members[i].first == key) return static_cast<int>(i);
            return -1;
        }
        size_t mask = slots.size() - 1;
        for (size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
            uint32_t entry = slots[slot];
            if (entry == EmptySlot) return -1;
            if (members[entry - 1].first == key) return static_cast<int>(entry - 1);
        }
    }

    void IndexPosition(size_t position) {
        size_t mask = slots.size() - 1;
        size_t slot = HashKey(members[position].first) & mask;
        while (slots[slot] != EmptySlot) slot = (slot + 1) & mask;
        slots[slot] = static_cast<uint32_t>(position + 1);
    }

    void Reindex() {
        slots.clear();
        if (members.size() <= IndexThreshold) return;
        size_t size = 16;
        while (size < members.size() * 2) size *= 2;
        slots.assign(size, EmptySlot);
        for (size_t i = 0; i < members.size(); ++i) IndexPosition(i);
    }

    void Append(std::string&& key, JSONNodePtr&& node) {
        members.emplace_back(std::move(key), std::move(node));
        if (members.size() <= IndexThreshold) return;
        if (slots.empty() || members.size() * 2 > slots.size())
            Reindex();
        else
            IndexPosition(members.size() - 1);
    }

    JSONNodePtr EraseAt(size_t position) {
        if (!slots.empty()) Unindex(position);
        JSONNodePtr node = std::move(members[position].second);
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(position));
        if (members.size() <= IndexThreshold) slots.clear();
        return node;
    }

    // Takes a position out of the index without rehashing every key: backward-shift deletion closes the gap in its
    // probe run, then the positions after it move down by one as the vector's do.
    void Unindex(size_t position) {
        size_t mask = slots.size() - 1;
        size_t hole = HashKey(members[position].first) & mask;
        while (slots[hole] != position + 1) hole = (hole + 1) & mask;
        for (size_t next = (hole + 1) & mask; slots[next] != EmptySlot; next = (next + 1) & mask) {
            size_t home = HashKey(members[slots[next] - 1].first) & mask;
            // The entry may move back into the hole only when its home slot is not inside (hole, next].
            bool homeBetween = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
            if (homeBetween) continue;
            slots[hole] = slots[next];
            hole = next;
        }
        slots[hole] = EmptySlot;
        if (position + 1 == members.size()) return;
        uint32_t* entry = slots.data();
        for (size_t i = 0, n = slots.size(); i < n; ++i)
            if (entry[i] > position + 1) --entry[i];
    }
};

JSONObject::JSONObject() : _impl(std::make_unique<Impl>()) {}
JSONObject::~JSONObject() = default;

int JSONObject::Count() const {
    return static_cast<int>(_impl->members.size());
}

JSONNodePtr JSONObject::GetNode(std::string_view key) const {
    int position = _impl->Find(key);
    return position < 0 ? nullptr : _impl->members[static_cast<size_t>(position)].second;
}

JSONNodePtr JSONObject::GetNode(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _impl->members[static_cast<size_t>(index)].second;
}

void JSONObject::Set(std::string_view key, JSONNodePtr node) {
    int position = _impl->Find(key);
    if (position >= 0)
        _impl->members[static_cast<size_t>(position)].second = OrNull(std::move(node));
    else
        _impl->Append(std::string(key), OrNull(std::move(node)));
}

void JSONObject::SetOwnedKey(std::string&& key, JSONNodePtr node) {
    int position = _impl->Find(key);
    if (position >= 0)
        _impl->members[static_cast<size_t>(position)].second = OrNull(std::move(node));
    else
        _impl->Append(std::move(key), OrNull(std::move(node)));
}

void JSONObject::Set(int index, JSONNodePtr node) {
    if (index < 0 || index >= Count()) return;
    _impl->members[static_cast<size_t>(index)].second = OrNull(std::move(node));
}

std::vector<JSONNodePtr> JSONObject::Children() const {
    std::vector<JSONNodePtr> children;
    children.reserve(_impl->members.size());
    for (const auto& member : _impl->members) children.push_back(member.second);
    return children;
}

std::vector<std::string> JSONObject::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_impl->members.size());
    for (const auto& member : _impl->members) keys.push_back(member.first);
    return keys;
}

bool JSONObject::Has(std::string_view key) const {
    return _impl->Find(key) >= 0;
}

const std::vector<std::pair<std::string, JSONNodePtr>>& JSONObject::Members() const {
    return _impl->members;
}

void JSONObject::Add(std::string_view key, JSONNodePtr node) {
    // Records leave absent and empty fields out of their JSON by adding them unconditionally; this is where that
    // happens. Containers are kept even when empty: an empty list is data.
    if (key.empty() || !node || node->IsNull() || node->IsNone()) return;
    if (node->IsString() && node->Value().empty()) return;
    Set(key, std::move(node));
}

void JSONObject::Add(JSONNodePtr) {}

JSONNodePtr JSONObject::Remove(std::string_view key) {
    int position = _impl->Find(key);
    return position < 0 ? nullptr : _impl->EraseAt(static_cast<size_t>(position));
}

JSONNodePtr JSONObject::Remove(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return _impl->EraseAt(static_cast<size_t>(index));
}

JSONNodePtr JSONObject::Remove(const JSONNodePtr& node) {
    if (!node) return nullptr;
    for (size_t i = 0; i < _impl->members.size(); ++i)
        if (_impl->members[i].second == node) return _impl->EraseAt(i);
    return nullptr;
}

JSONObjectPtr JSONObject::AsObject() const {
    return std::const_pointer_cast<JSONObject>(std::static_pointer_cast<const JSONObject>(weak_from_this().lock()));
}

void JSONObject::WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const {
    const auto& members = _impl->members;
    if (members.empty()) {
        out += "{}";
        return;
    }
    bool indented = mode == JSON_TEXTMODE::Indent;
    int inner = indent + indentStep;
    out += '{';
    for (size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out += ',';
        if (indented) {
            out += '\n';
            out.append(static_cast<size_t>(inner), ' ');
        }
        WriteQuoted(out, members[i].first);
        out += indented ? ": " : ":";
        members[i].second->WriteToStringBuilder(out, inner, indentStep, mode);
    }
    if (indented) {
        out += '\n';
        out.append(static_cast<size_t>(indent), ' ');
    }
    out += '}';
}

bool JSONObject::Equals(const JSONNode& other) const {
    if (this == &other) return true;
    auto object = dynamic_cast<const JSONObject*>(&other);
    if (!object || object->Count() != Count()) return false;
    // Members compare by name, whatever their order.
    for (const auto& [key, node] : _impl->members) {
        JSONNodePtr theirs = object->GetNode(key);
        if (!theirs || !node->Equals(*theirs)) return false;
    }
    return true;
}

JSONNodePtr JSONObject::Clone() const {
    auto copy = Make();
    copy->_impl->members.reserve(_impl->members.size());
    for (const auto& [key, node] : _impl->members) copy->_impl->members.emplace_back(key, OrNull(node->Clone()));
    copy->_impl->Reindex();
    return copy;
}

}  // namespace Orvane::Libs::JSON

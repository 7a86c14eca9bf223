#pragma once
// A map that iterates in insertion order, as the publisher code's dictionaries do: maps read from a JSON object keep
// the object's member order when they are written back. Lookups go through a hash index; erasing is linear.
// Keys must not be changed through iterators.

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) insert_or_assign(entry.first, entry.second);
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    iterator find(const Key& key) {
        auto found = _index.find(key);
        return found == _index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(found->second);
    }
    const_iterator find(const Key& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(found->second);
    }
    bool contains(const Key& key) const { return _index.count(key) > 0; }
    size_t count(const Key& key) const { return _index.count(key); }

    Value& at(const Key& key) {
        auto found = find(key);
        if (found == end()) throw std::out_of_range("OrderedMap::at: no such key");
        return found->second;
    }
    const Value& at(const Key& key) const {
        auto found = find(key);
        if (found == end()) throw std::out_of_range("OrderedMap::at: no such key");
        return found->second;
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // Adds the entry when the key is new; an existing entry is left as it is.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        auto found = find(key);
        if (found != end()) return {found, false};
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        return {end() - 1, true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    // An existing key keeps its place and takes the new value.
    template <typename V>
    std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value) {
        auto [position, inserted] = try_emplace(key);
        position->second = std::forward<V>(value);
        return {position, inserted};
    }

    size_t erase(const Key& key) {
        auto found = _index.find(key);
        if (found == _index.end()) return 0;
        size_t position = found->second;
        _index.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [indexedKey, indexedPosition] : _index)
            if (indexedPosition > position) --indexedPosition;
        return 1;
    }
    void clear() {
        _entries.clear();
        _index.clear();
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::unordered_map<Key, size_t, Hash> _index;
};

}  // namespace platform

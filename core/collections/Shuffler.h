#pragma once
// A shuffle bag: hands out every item once per bag in random order, then refills; each refill leaves out the item
// that ended the bag before, so no item comes twice in a row. Draws come from the generator given to the call, else
// from the shuffler's own, which takes its seed from the process-wide generator unless SetRandom gives another (that
// one must outlive the shuffler).

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/random/RandomGenerator.h"

namespace Orvane::Tools::Class {

template <class T>
class Shuffler {
public:
    explicit Shuffler(platform::RandomGenerator* random = nullptr) : _external(random) {}
    explicit Shuffler(std::vector<T> items, platform::RandomGenerator* random = nullptr)
        : allItems(std::move(items)), _external(random) {}

    // Null leaves the generator as it is.
    void SetRandom(platform::RandomGenerator* random) {
        if (random) _external = random;
    }

    // Joins the bag at the next refill.
    void Add(T item) { allItems.push_back(std::move(item)); }
    // Joins the current bag only: drawn before the next refill, not part of later ones.
    void AddRange(std::vector<T> items) {
        for (T& item : items) pool.push_back(std::move(item));
    }

    T GetNext(platform::RandomGenerator* random = nullptr) {
        if (pool.empty()) PopulatePool();
        return PopRandomElement(random);
    }

    // Throws std::invalid_argument on an empty bag.
    T PopRandomElement(platform::RandomGenerator* random = nullptr) {
        if (pool.empty()) throw std::invalid_argument("List of elements is empty !");
        platform::RandomGenerator& generator = random ? *random : Random();
        const auto index = static_cast<size_t>(generator.Below(pool.size()));
        T item = std::move(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        if (pool.empty()) last = item;
        return item;
    }

    void PopulatePool() {
        pool = allItems;
        RemoveLastFromPool();
    }
    // Takes the item that ended the previous bag out of a bag of more than one.
    void RemoveLastFromPool() {
        if (pool.size() <= 1 || !last) return;
        auto found = std::find(pool.begin(), pool.end(), *last);
        if (found != pool.end()) pool.erase(found);
        last.reset();
    }

    bool IsPoolEmpty() const { return pool.empty(); }
    size_t PoolCount() const { return pool.size(); }
    std::span<const T> GetAllPossibleValues() const { return allItems; }

    // Enumerating refills an empty bag, then hands out the rest of the bag in random order until it is empty.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        explicit Iterator(Shuffler* owner) : _owner(owner) { Advance(); }

        reference operator*() const { return _current; }
        pointer operator->() const { return &_current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(const Iterator& other) const { return !_valid && !other._valid; }

    private:
        void Advance() {
            _valid = _owner && !_owner->pool.empty();
            if (_valid) _current = _owner->PopRandomElement();
        }

        Shuffler* _owner = nullptr;
        T _current{};
        bool _valid = false;
    };

    Iterator begin() {
        if (pool.empty()) PopulatePool();
        return Iterator(this);
    }
    Iterator end() { return Iterator(); }

private:
    platform::RandomGenerator& Random() { return _external ? *_external : _own; }

    std::vector<T> allItems;
    std::vector<T> pool;
    std::optional<T> last;
    platform::RandomGenerator _own;
    platform::RandomGenerator* _external;
};

}  // namespace Orvane::Tools::Class

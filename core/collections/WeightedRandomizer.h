#pragma once
// A weighted random draw: one item of the pool, each entry drawn with a probability proportional to its weight. The
// offline chest service draws product categories and levels with it. Weights are finite and not negative; an entry
// of weight 0 is never drawn. Without a generator the draw comes from the process-wide one (platform::Random).
//
// The draw finds the dice among the running sums of the weights by binary search: the same odds as walking the
// entries in order, at a cost that grows with the log of the pool's size.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/random/Random.h"
#include "platform/random/RandomGenerator.h"

namespace Orvane::Tools::Class {

template <class T>
class WeightedRandomizer {
public:
    struct Entry {
        Entry(double weight, T item) : Weight(weight), Item(std::move(item)) {}
        double Weight;
        T Item;
    };

    WeightedRandomizer() = default;
    WeightedRandomizer(double weight, T item) { Add(weight, std::move(item)); }
    explicit WeightedRandomizer(Entry entry) { Add(std::move(entry)); }

    // Throws std::invalid_argument for a negative or non-finite weight.
    void Add(double weight, T item) { Add(Entry(weight, std::move(item))); }
    void Add(Entry entry) {
        if (!(std::isfinite(entry.Weight) && entry.Weight >= 0)) {
            throw std::invalid_argument("a weight must be a finite number, not below 0");
        }
        pool.push_back(std::move(entry));
        _sumsValid = false;
    }
    template <class Range>
    void AddRange(const Range& entries) {
        for (const Entry& entry : entries) Add(entry);
    }

    // Added in double precision in pool order, returned in single precision.
    float GetWeightsSum() const {
        Refresh();
        return _sums.empty() ? 0.0f : static_cast<float>(_sums.back());
    }

    // Rescales the weights to add up to 1; the odds stay as they were. A pool whose weights add up to 0 keeps them
    // (dividing would make every weight NaN): it still cannot draw, and RandomElement says so.
    void Normalize() {
        const float sum = GetWeightsSum();
        if (sum == 0.0f) return;
        for (Entry& entry : pool) entry.Weight /= sum;
        _sumsValid = false;
    }

    // Between 0 and the weight sum: both ends included from the process-wide generator, the sum excluded from one
    // given here.
    double RandomDice(platform::RandomGenerator* random = nullptr) const {
        const float sum = GetWeightsSum();
        if (!random) return platform::Random::Range(0.0f, sum);
        return random->NextDouble() * sum;
    }

    const T& RandomElement(platform::RandomGenerator* random = nullptr) const {
        if (pool.empty()) throw std::runtime_error("Cannot call next on a empty pool !");
        Refresh();
        const double dice = RandomDice(random);
        auto found = std::upper_bound(_sums.begin(), _sums.end(), dice);
        if (found != _sums.end()) return pool[static_cast<size_t>(found - _sums.begin())].Item;
        // The dice reached the total (the process-wide draw includes it, and rounding can leave a remainder).
        for (auto entry = pool.rbegin(); entry != pool.rend(); ++entry) {
            if (entry->Weight > 0) return entry->Item;
        }
        throw std::runtime_error("This code is unreachable");
    }

    auto begin() const { return pool.cbegin(); }
    auto end() const { return pool.cend(); }

private:
    void Refresh() const {
        if (_sumsValid) return;
        _sums.resize(pool.size());
        double sum = 0;
        for (size_t i = 0; i < pool.size(); ++i) _sums[i] = sum += pool[i].Weight;
        _sumsValid = true;
    }

    std::vector<Entry> pool;
    mutable std::vector<double> _sums;  // _sums[i]: the weights of entries 0..i
    mutable bool _sumsValid = false;
};

}  // namespace Orvane::Tools::Class

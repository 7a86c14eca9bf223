#pragma once
// Helpers on lists (std::vector): random, clamped, looping and ping-pong element access, range checks, printing,
// shuffling and taking the first elements. Random draws use the generator given, else a new one that takes its seed
// from the process-wide generator. Element access on an empty list throws std::out_of_range; looping and ping-pong
// access take any index, negative ones included, and keep their pattern on both sides of 0.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/collections/ElementText.h"
#include "platform/log/Log.h"
#include "platform/random/RandomGenerator.h"

namespace Orvane::Tools::Extensions {

class ListExtension {
public:
    template <class T>
    static const T& RandomElement(const std::vector<T>& list, platform::RandomGenerator* random = nullptr) {
        RequireElements(list);
        std::optional<platform::RandomGenerator> made;
        platform::RandomGenerator& generator = random ? *random : made.emplace();
        return list[static_cast<size_t>(generator.Next(static_cast<int>(list.size())))];
    }

    template <class T>
    static const T& ClampElement(const std::vector<T>& list, int index) {
        RequireElements(list);
        return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
    }

    template <class T>
    static const T& LoopElement(const std::vector<T>& list, int index) {
        RequireElements(list);
        return list[static_cast<size_t>(FloorMod(index, static_cast<int>(list.size())))];
    }

    // Forward, then back: over 3 elements, indexes 0 to 7 give 0, 1, 2, 2, 1, 0, 0, 1.
    template <class T>
    static const T& PingPongElement(const std::vector<T>& list, int index) {
        RequireElements(list);
        const int count = static_cast<int>(list.size());
        const int i = FloorMod(index, count);
        const int64_t pass = (int64_t{index} - i) / count;
        return list[static_cast<size_t>(pass % 2 == 0 ? i : count - 1 - i)];
    }

    template <class T>
    static bool IsInRange(const std::vector<T>& list, int index) {
        return index >= 0 && static_cast<size_t>(index) < list.size();
    }

    // "[2]: a,\n\tb\n"
    template <class T>
    static std::string GetString(const std::vector<T>& list) {
        std::string text = "[" + std::to_string(list.size()) + "]: ";
        for (size_t i = 0; i < list.size(); ++i) {
            text += ElementText(list[i]);
            text += i + 1 < list.size() ? ",\n\t" : "\n";
        }
        return text;
    }
    template <class T>
    static void Print(const std::vector<T>& list) {
        platform::Log::Info(GetString(list));
    }

    // Fisher-Yates from the end.
    template <class T>
    static void Shuffle(std::vector<T>& list, platform::RandomGenerator* random = nullptr) {
        std::optional<platform::RandomGenerator> made;
        platform::RandomGenerator& generator = random ? *random : made.emplace();
        for (size_t n = list.size(); n > 1;) {
            const auto k = static_cast<size_t>(generator.Next(static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
    template <class T>
    static std::vector<T> Shuffled(const std::vector<T>& list, platform::RandomGenerator* random = nullptr) {
        std::vector<T> copy = list;
        Shuffle(copy, random);
        return copy;
    }

    // A copy of the whole list when `count` is not below its size; throws std::invalid_argument below 0.
    template <class T>
    static std::vector<T> GetFirstXItem(const std::vector<T>& list, int count) {
        if (count < 0) throw std::invalid_argument("cannot take a negative number of items");
        if (static_cast<size_t>(count) >= list.size()) return list;
        return std::vector<T>(list.begin(), list.begin() + count);
    }

private:
    template <class T>
    static void RequireElements(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("the list has no elements");
    }
    // The remainder in [0, count), also for a negative index.
    static int FloorMod(int index, int count) {
        const int rest = index % count;
        return rest < 0 ? rest + count : rest;
    }
};

}  // namespace Orvane::Tools::Extensions

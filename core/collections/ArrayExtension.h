#pragma once
// Helpers on arrays (std::vector): first, last and random elements that give the default value on an empty array,
// shuffling, and printing to the log. Random draws come from the process-wide generator, or from a generator that
// takes its seed from it.

#include <string>
#include <vector>

#include "core/collections/ElementText.h"
#include "core/collections/ListExtension.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

namespace Orvane::Tools::Extensions {

class ArrayExtension {
public:
    template <class T>
    static T First(const std::vector<T>& array) {
        return array.empty() ? T{} : array.front();
    }
    template <class T>
    static T Last(const std::vector<T>& array) {
        return array.empty() ? T{} : array.back();
    }
    template <class T>
    static T Random(const std::vector<T>& array) {
        if (array.empty()) return T{};
        return array[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(array.size())))];
    }

    // The list's Fisher-Yates shuffle, with a generator of its own.
    template <class T>
    static void Shuffle(std::vector<T>& array) {
        ListExtension::Shuffle(array);
    }
    template <class T>
    static std::vector<T> Shuffled(const std::vector<T>& array) {
        return ListExtension::Shuffled(array);
    }

    // "[3]: a, b, c"
    template <class T>
    static void Print(const std::vector<T>& array) {
        std::string text = "[" + std::to_string(array.size()) + "]: ";
        for (size_t i = 0; i < array.size(); ++i) {
            if (i > 0) text += ", ";
            text += ElementText(array[i]);
        }
        platform::Log::Info(text);
    }
};

}  // namespace Orvane::Tools::Extensions

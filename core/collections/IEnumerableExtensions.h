#pragma once
// Helpers on sequences (std::vector): appending into a copy, random index and element from the process-wide
// generator (0 and the default value for an empty list), and removing or replacing the elements a filter picks.

#include <functional>
#include <utility>
#include <vector>

#include "platform/random/Random.h"

namespace Orvane::Tools::Extensions {

class IEnumerableExtensions {
public:
    // A new sequence: `bas` followed by `newElem`; `bas` is unchanged.
    template <class T>
    static std::vector<T> Add(const std::vector<T>& bas, T newElem) {
        std::vector<T> result = bas;
        result.push_back(std::move(newElem));
        return result;
    }

    template <class T>
    static int GetRandomIndex(const std::vector<T>& list) {
        if (list.empty()) return 0;
        return platform::Random::Range(0, static_cast<int>(list.size()));
    }
    template <class T>
    static T GetRandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(GetRandomIndex(list))];
    }

    // Walks from the last element to the first; returns the same list.
    template <class T>
    static std::vector<T>& RemoveFilter(std::vector<T>& list, const std::function<bool(const T&)>& filter) {
        for (size_t i = list.size(); i-- > 0;) {
            if (filter(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return list;
    }
    // Each picked element is removed and `newElement` appended at the end; appended ones are not visited.
    template <class T>
    static std::vector<T>& ReplaceFilter(std::vector<T>& list, const std::function<bool(const T&)>& filter,
                                         const T& newElement) {
        for (size_t i = list.size(); i-- > 0;) {
            if (filter(list[i])) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                list.push_back(newElement);
            }
        }
        return list;
    }
};

}  // namespace Orvane::Tools::Extensions

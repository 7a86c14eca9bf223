#pragma once
// Helpers on enumeration types: their members in ascending order of value, looping and random member access, and a
// bit-flag test. C++ cannot list an enumeration's members, so each enumeration used here names them once, next to
// its declaration:
//
//   template <> struct Orvane::Tools::Extensions::EnumMembers<PlayMode> {
//       static constexpr std::array values{PlayMode::normal, PlayMode::chaos_Eagle, PlayMode::chaos_Chick};
//   };

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/random/Random.h"

namespace Orvane::Tools::Extensions {

template <class E>
struct EnumMembers;

class EnumUtils {
public:
    template <class E>
    static std::vector<E> GetValues() {
        static_assert(std::is_enum_v<E>, "EnumUtils works on enumerations");
        std::vector<E> values(EnumMembers<E>::values.begin(), EnumMembers<E>::values.end());
        std::stable_sort(values.begin(), values.end(), [](E a, E b) { return Underlying(a) < Underlying(b); });
        return values;
    }
    // The value only fixes the type.
    template <class E>
    static std::vector<E> GetEnumValues(E) {
        return GetValues<E>();
    }
    template <class E>
    static std::vector<E> GetValuesAsList() {
        return GetValues<E>();
    }

    // The member at index modulo the member count; a negative index counts back from the end.
    template <class E>
    static E LoopElement(int index) {
        const std::vector<E> values = GetValues<E>();
        const int count = static_cast<int>(values.size());
        const int rest = index % count;
        return values[static_cast<size_t>(rest < 0 ? rest + count : rest)];
    }
    template <class E>
    static E RandomElement() {
        const std::vector<E> values = GetValues<E>();
        return values[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(values.size())))];
    }

    // Every bit of `flag` is set in `me` (so a flag of 0 always is).
    static bool HasFlag(int me, int flag) { return (me & flag) == flag; }

private:
    template <class E>
    static auto Underlying(E value) {
        return static_cast<std::underlying_type_t<E>>(value);
    }
};

}  // namespace Orvane::Tools::Extensions

#pragma once
// The member names of an enumeration, for content files that write enums by name. Specialise EnumNames for the
// enum, next to it:
//
//   template <>
//   struct platform::EnumNames<Weather> {
//       static constexpr platform::EnumEntry<Weather> Entries[] = {{Weather::Sun, "Sun"}, {Weather::Rain, "Rain"}};
//   };
//
// Without a specialisation the enum is read and written as its number.

#include <concepts>
#include <iterator>
#include <string_view>

namespace platform {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
    { *std::begin(EnumNames<E>::Entries) } -> std::convertible_to<EnumEntry<E>>;
};

// The member's name; empty for a value the table does not name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const EnumEntry<E>& entry : EnumNames<E>::Entries) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

}  // namespace platform

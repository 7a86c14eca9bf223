#pragma once
// The text the collection helpers print for one element: text as it is, booleans as "True"/"False", numbers and
// anything fmt can format through fmt, objects with a ToString() through it; an absent element (a null pointer, an
// empty optional) as the empty text.

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvane::Tools::Extensions {

template <class T>
std::string ElementText(const T& element) {
    if constexpr (std::is_same_v<T, bool>) {
        return element ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (!element) return "";
        }
        return std::string(std::string_view(element));
    } else if constexpr (std::is_pointer_v<T>) {
        return element ? ElementText(*element) : std::string();
    } else if constexpr (requires {
                             element.get();
                             *element;
                         }) {  // smart pointers
        return element ? ElementText(*element) : std::string();
    } else if constexpr (requires {
                             element.has_value();
                             *element;
                         }) {  // optionals
        return element ? ElementText(*element) : std::string();
    } else if constexpr (requires { element.ToString(); }) {
        return std::string(element.ToString());
    } else if constexpr (std::is_enum_v<T>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<T>>(element));
    } else {
        return fmt::format("{}", element);
    }
}

}  // namespace Orvane::Tools::Extensions

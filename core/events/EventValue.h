#pragma once
// How an event's untyped value (a std::any) reaches a handler of type T: a value that already is a T as it is; a
// primitive (bool, char, an integer, a floating-point number, text) converted to a primitive T by the usual rules
// between primitive types, which throw on text that is no number or a number out of range; anything else, and no
// value at all, as T's default (0, empty, null). A handler of std::any gets the value untouched.
//
// Values are copied for each handler, so a container value reaches every handler as its own copy; an object shared
// by pointer stays shared.

#include <any>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Orvane::Services::DevTools::Event {

namespace event_value_detail {

// A primitive value in its widest form.
struct Primitive {
    enum class Kind { Bool, Char, Signed, Unsigned, Floating, Text };
    Kind kind = Kind::Bool;
    bool boolean = false;
    char character = 0;
    int64_t signedValue = 0;
    uint64_t unsignedValue = 0;
    double floating = 0;
    std::string text;
};

// The primitive an event value holds, if it holds one.
std::optional<Primitive> ReadPrimitive(const std::any& value);

int64_t ToInt64(const Primitive& value);
uint64_t ToUInt64(const Primitive& value);
double ToDouble(const Primitive& value);
bool ToBool(const Primitive& value);
char ToChar(const Primitive& value);
std::string ToText(const Primitive& value);

template <class T>
constexpr bool IsConvertible = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <class I>
I CheckedInteger(const Primitive& value) {
    if constexpr (std::is_signed_v<I>) {
        const int64_t wide = ToInt64(value);
        if (wide < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
            wide > static_cast<int64_t>(std::numeric_limits<I>::max())) {
            throw std::overflow_error("Value was either too large or too small for the handler's integer type.");
        }
        return static_cast<I>(wide);
    } else {
        const uint64_t wide = ToUInt64(value);
        if (wide > static_cast<uint64_t>(std::numeric_limits<I>::max())) {
            throw std::overflow_error("Value was either too large or too small for the handler's integer type.");
        }
        return static_cast<I>(wide);
    }
}

template <class T>
T ConvertPrimitive(const Primitive& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return ToBool(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return ToChar(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ToText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(CheckedInteger<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(ToDouble(value));
    } else {
        return CheckedInteger<T>(value);
    }
}

}  // namespace event_value_detail

template <class T>
T ConvertEventValue(const std::any& value) {
    if constexpr (std::is_same_v<T, std::any>) {
        return value;
    } else {
        if (const T* same = std::any_cast<T>(&value)) return *same;
        if constexpr (event_value_detail::IsConvertible<T>) {
            if (auto primitive = event_value_detail::ReadPrimitive(value)) {
                return event_value_detail::ConvertPrimitive<T>(*primitive);
            }
        }
        return T{};
    }
}

}  // namespace Orvane::Services::DevTools::Event

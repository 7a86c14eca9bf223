#include "core/events/EventValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Orvane::Services::DevTools::Event::event_value_detail {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kOverflow = "Value was either too large or too small for the handler's integer type.";

template <class T>
bool Holds(const std::any& value) {
    return value.type() == typeid(T);
}

std::string_view Trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string_view(text).substr(begin, end - begin);
}

// The whole text as a number of type N, or a format error; a leading '+' is allowed as a sign.
template <class N>
N Parse(const std::string& text) {
    std::string_view digits = Trimmed(text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    N parsed{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (error == std::errc::result_out_of_range) throw std::overflow_error(kOverflow);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        throw std::invalid_argument(kBadFormat);
    }
    return parsed;
}

// Floating-point numbers round to the nearest integer, halves to even.
double RoundedForInteger(double value) {
    if (!std::isfinite(value)) throw std::overflow_error(kOverflow);
    return std::nearbyint(value);
}

}  // namespace

std::optional<Primitive> ReadPrimitive(const std::any& value) {
    if (!value.has_value()) return std::nullopt;
    if (Holds<bool>(value)) return Primitive(std::any_cast<bool>(value));
    if (Holds<char>(value)) return Primitive(std::any_cast<char>(value));
    if (Holds<signed char>(value)) return Primitive(int64_t{std::any_cast<signed char>(value)});
    if (Holds<unsigned char>(value)) return Primitive(uint64_t{std::any_cast<unsigned char>(value)});
    if (Holds<short>(value)) return Primitive(int64_t{std::any_cast<short>(value)});
    if (Holds<unsigned short>(value)) return Primitive(uint64_t{std::any_cast<unsigned short>(value)});
    if (Holds<int>(value)) return Primitive(int64_t{std::any_cast<int>(value)});
    if (Holds<unsigned>(value)) return Primitive(uint64_t{std::any_cast<unsigned>(value)});
    if (Holds<long>(value)) return Primitive(int64_t{std::any_cast<long>(value)});
    if (Holds<unsigned long>(value)) return Primitive(uint64_t{std::any_cast<unsigned long>(value)});
    if (Holds<long long>(value)) return Primitive(int64_t{std::any_cast<long long>(value)});
    if (Holds<unsigned long long>(value)) return Primitive(uint64_t{std::any_cast<unsigned long long>(value)});
    if (Holds<float>(value)) return Primitive(double{std::any_cast<float>(value)});
    if (Holds<double>(value)) return Primitive(std::any_cast<double>(value));
    if (Holds<std::string>(value)) return Primitive(std::any_cast<std::string>(value));
    if (Holds<const char*>(value)) {
        const char* text = std::any_cast<const char*>(value);
        return text ? std::optional<Primitive>(Primitive(std::string(text))) : std::nullopt;
    }
    return std::nullopt;
}

int64_t ToInt64(const Primitive& value) {
    return std::visit(
        [](const auto& v) -> int64_t {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? 1 : 0;
            } else if constexpr (std::is_same_v<V, char>) {
                return static_cast<unsigned char>(v);
            } else if constexpr (std::is_same_v<V, int64_t>) {
                return v;
            } else if constexpr (std::is_same_v<V, uint64_t>) {
                if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                    throw std::overflow_error(kOverflow);
                return static_cast<int64_t>(v);
            } else if constexpr (std::is_same_v<V, double>) {
                const double rounded = RoundedForInteger(v);
                // 2^63 is exact in a double; anything from there up does not fit.
                if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) {
                    throw std::overflow_error(kOverflow);
                }
                return static_cast<int64_t>(rounded);
            } else {
                return Parse<int64_t>(v);
            }
        },
        value);
}

uint64_t ToUInt64(const Primitive& value) {
    return std::visit(
        [](const auto& v) -> uint64_t {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? 1 : 0;
            } else if constexpr (std::is_same_v<V, char>) {
                return static_cast<unsigned char>(v);
            } else if constexpr (std::is_same_v<V, int64_t>) {
                if (v < 0) throw std::overflow_error(kOverflow);
                return static_cast<uint64_t>(v);
            } else if constexpr (std::is_same_v<V, uint64_t>) {
                return v;
            } else if constexpr (std::is_same_v<V, double>) {
                const double rounded = RoundedForInteger(v);
                if (rounded < 0 || rounded >= 18446744073709551616.0) throw std::overflow_error(kOverflow);
                return static_cast<uint64_t>(rounded);
            } else {
                std::string_view digits = Trimmed(v);
                if (!digits.empty() && digits.front() == '-') {
                    // "-0" is still zero; any other negative number is out of range.
                    if (Parse<int64_t>(v) != 0) throw std::overflow_error(kOverflow);
                    return 0;
                }
                return Parse<uint64_t>(v);
            }
        },
        value);
}

double ToDouble(const Primitive& value) {
    return std::visit(
        [](const auto& v) -> double {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? 1.0 : 0.0;
            } else if constexpr (std::is_same_v<V, char>) {
                throw std::invalid_argument("Invalid cast from a character to a floating-point number.");
            } else if constexpr (std::is_same_v<V, std::string>) {
                return Parse<double>(v);
            } else {
                return static_cast<double>(v);
            }
        },
        value);
}

bool ToBool(const Primitive& value) {
    return std::visit(
        [](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v;
            } else if constexpr (std::is_same_v<V, char>) {
                throw std::invalid_argument("Invalid cast from a character to a boolean.");
            } else if constexpr (std::is_same_v<V, std::string>) {
                std::string lower(Trimmed(v));
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (lower == "true") return true;
                if (lower == "false") return false;
                throw std::invalid_argument("String was not recognized as a valid Boolean.");
            } else {
                return v != 0;
            }
        },
        value);
}

char ToChar(const Primitive& value) {
    return std::visit(
        [](const auto& v) -> char {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, char>) {
                return v;
            } else if constexpr (std::is_same_v<V, std::string>) {
                if (v.size() != 1) throw std::invalid_argument("String must be exactly one character long.");
                return v[0];
            } else if constexpr (std::is_same_v<V, int64_t> || std::is_same_v<V, uint64_t>) {
                bool negative = false;
                if constexpr (std::is_signed_v<V>) negative = v < 0;
                if (negative || static_cast<uint64_t>(v) > std::numeric_limits<unsigned char>::max()) {
                    throw std::overflow_error("Value was either too large or too small for a character.");
                }
                return static_cast<char>(static_cast<unsigned char>(v));
            } else {
                throw std::invalid_argument("Invalid cast to a character.");
            }
        },
        value);
}

std::string ToText(const Primitive& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, char>) {
                return std::string(1, v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

}  // namespace Orvane::Services::DevTools::Event::event_value_detail

/*
 * Turns an event's untyped value into the primitive type a handler wants, in two steps.
 * ReadPrimitive sorts the value into a kind and widens it to 64 bits or a double; one of the To
 * functions then converts that kind to the result. Both integer results go through ToWideInteger,
 * which checks the 64-bit range only, and CheckedInteger in the header narrows further. Text in
 * the wrong form and pairs with no conversion throw std::invalid_argument, numbers out of range
 * std::overflow_error. No state is kept between calls.
 */
#include "core/events/EventValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "platform/text/Ascii.h"

namespace Orvane::Services::DevTools::Event::event_value_detail {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kOverflow = "Value was either too large or too small for the handler's integer type.";

template <class T>
bool Holds(const std::any& value) {
    return value.type() == typeid(T);
}

// The view points into `text`, which must outlive it; blank text gives an empty view. The casts
// keep bytes above 127 from reaching isspace as negative numbers, which is undefined.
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
    // std::from_chars accepts neither leading spaces nor a '+', so both are removed before it
    // runs.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    N parsed{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // Tested before the format check, which would otherwise report a well-formed but too large
    // number as bad format.
    if (error == std::errc::result_out_of_range) throw std::overflow_error(kOverflow);
    // The parse must end exactly at the end of the text: "3.5" read as an integer stops at the
    // point and throws, although the double 3.5 converts to 4.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        throw std::invalid_argument(kBadFormat);
    }
    return parsed;
}

// Floating-point numbers round to the nearest integer, halves to even.
double RoundedForInteger(double value) {
    // NaN has to stop here, because it would pass both range comparisons in ToWideInteger and
    // casting it to an integer is undefined.
    if (!std::isfinite(value)) throw std::overflow_error(kOverflow);
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

}  // namespace

// std::any matches exact types only, so long and long long need their own branches even where they
// are equally wide. A type without a branch, an enum for instance, reads as no primitive, and
// ConvertEventValue then falls back to T's default.
std::optional<Primitive> ReadPrimitive(const std::any& value) {
    using Kind = Primitive::Kind;
    if (!value.has_value()) return std::nullopt;
    Primitive p;
    auto asSigned = [&p](int64_t v) {
        p.kind = Kind::Signed;
        p.signedValue = v;
    };
    auto asUnsigned = [&p](uint64_t v) {
        p.kind = Kind::Unsigned;
        p.unsignedValue = v;
    };
    if (Holds<bool>(value)) {
        p.kind = Kind::Bool;
        p.boolean = std::any_cast<bool>(value);
    } else if (Holds<char>(value)) {
        p.kind = Kind::Char;
        p.character = std::any_cast<char>(value);
    } else if (Holds<signed char>(value)) {
        // Only plain char counts as a character; its signed and unsigned variants are numbers. As
        // text, a signed char of 65 becomes "65" and a char of 65 becomes "A".
        asSigned(std::any_cast<signed char>(value));
    } else if (Holds<unsigned char>(value)) {
        asUnsigned(std::any_cast<unsigned char>(value));
    } else if (Holds<short>(value)) {
        asSigned(std::any_cast<short>(value));
    } else if (Holds<unsigned short>(value)) {
        asUnsigned(std::any_cast<unsigned short>(value));
    } else if (Holds<int>(value)) {
        asSigned(std::any_cast<int>(value));
    } else if (Holds<unsigned>(value)) {
        asUnsigned(std::any_cast<unsigned>(value));
    } else if (Holds<long>(value)) {
        asSigned(std::any_cast<long>(value));
    } else if (Holds<unsigned long>(value)) {
        asUnsigned(std::any_cast<unsigned long>(value));
    } else if (Holds<long long>(value)) {
        asSigned(std::any_cast<long long>(value));
    } else if (Holds<unsigned long long>(value)) {
        asUnsigned(std::any_cast<unsigned long long>(value));
    } else if (Holds<float>(value) || Holds<double>(value)) {
        p.kind = Kind::Floating;
        p.floating = Holds<float>(value) ? double{std::any_cast<float>(value)} : std::any_cast<double>(value);
    } else if (Holds<std::string>(value)) {
        p.kind = Kind::Text;
        p.text = std::any_cast<const std::string&>(value);
    } else if (Holds<const char*>(value) && std::any_cast<const char*>(value)) {
        // A null pointer fails the condition and ends as no primitive, since a std::string cannot
        // be built from null.
        p.kind = Kind::Text;
        p.text = std::any_cast<const char*>(value);
    } else {
        return std::nullopt;
    }
    return p;
}

namespace {

// The value as a 64-bit integer of type W (int64_t or uint64_t), or an overflow error where it does not fit.
template <class W>
W ToWideInteger(const Primitive& p) {
    using Kind = Primitive::Kind;
    switch (p.kind) {
        case Kind::Bool:
            return p.boolean ? 1 : 0;
        case Kind::Char:
            // Goes through unsigned char so that a byte above 127 gives 128 to 255 even where char
            // is signed.
            return static_cast<unsigned char>(p.character);
        case Kind::Signed:
            // in_range compares by mathematical value, so -1 throws for uint64_t instead of
            // wrapping to a huge number.
            if (!std::in_range<W>(p.signedValue)) throw std::overflow_error(kOverflow);
            return static_cast<W>(p.signedValue);
        case Kind::Unsigned:
            if (!std::in_range<W>(p.unsignedValue)) throw std::overflow_error(kOverflow);
            return static_cast<W>(p.unsignedValue);
        case Kind::Floating: {
            const double rounded = RoundedForInteger(p.floating);
            // The bounds are powers of two (-2^63 and 2^63, or 0 and 2^64), exact in a double; from the upper one up
            // nothing fits.
            const double lowest = static_cast<double>(std::numeric_limits<W>::min());
            // `digits` is 63 for int64_t and 64 for uint64_t. Comparing with `> max()` would not
            // work, because max() rounds up to this same limit as a double and would let it
            // through.
            const double limit = std::ldexp(1.0, std::numeric_limits<W>::digits);
            if (rounded < lowest || rounded >= limit) throw std::overflow_error(kOverflow);
            return static_cast<W>(rounded);
        }
        case Kind::Text:
            if constexpr (std::is_unsigned_v<W>) {
                // An unsigned from_chars rejects any minus sign as bad format, so negative text is
                // handled first: "-5" gives an overflow error, "-x" still a format error.
                std::string_view digits = Trimmed(p.text);
                if (!digits.empty() && digits.front() == '-') {
                    // "-0" is still zero; any other negative number is out of range.
                    if (Parse<int64_t>(p.text) != 0) throw std::overflow_error(kOverflow);
                    return 0;
                }
            }
            return Parse<W>(p.text);
    }
    return 0;
}

}  // namespace

int64_t ToInt64(const Primitive& p) {
    return ToWideInteger<int64_t>(p);
}

uint64_t ToUInt64(const Primitive& p) {
    return ToWideInteger<uint64_t>(p);
}

double ToDouble(const Primitive& p) {
    using Kind = Primitive::Kind;
    switch (p.kind) {
        case Kind::Bool:
            return p.boolean ? 1.0 : 0.0;
        case Kind::Char:
            throw std::invalid_argument("Invalid cast from a character to a floating-point number.");
        case Kind::Signed:
            // Above 2^53 not every integer has its own double: 9007199254740993 becomes
            // 9007199254740992.
            return static_cast<double>(p.signedValue);
        case Kind::Unsigned:
            return static_cast<double>(p.unsignedValue);
        case Kind::Floating:
            return p.floating;
        case Kind::Text:
            // from_chars ignores the locale, so the decimal separator is a point everywhere.
            return Parse<double>(p.text);
    }
    return 0;
}

bool ToBool(const Primitive& p) {
    using Kind = Primitive::Kind;
    switch (p.kind) {
        case Kind::Bool:
            return p.boolean;
        case Kind::Char:
            throw std::invalid_argument("Invalid cast from a character to a boolean.");
        case Kind::Signed:
            return p.signedValue != 0;
        case Kind::Unsigned:
            return p.unsignedValue != 0;
        case Kind::Floating:
            return p.floating != 0;
        case Kind::Text: {
            // Only the two words count, in any case and with spaces around them. The text "1"
            // throws, although the number 1 is true.
            const std::string lower = platform::AsciiLower(Trimmed(p.text));
            if (lower == "true") return true;
            if (lower == "false") return false;
            throw std::invalid_argument("String was not recognized as a valid Boolean.");
        }
    }
    return false;
}

char ToChar(const Primitive& p) {
    using Kind = Primitive::Kind;
    constexpr auto kMax = std::numeric_limits<unsigned char>::max();
    switch (p.kind) {
        case Kind::Char:
            return p.character;
        case Kind::Text:
            // Text is not trimmed here, so a single space is a valid character. The text "7" gives
            // the digit '7', the number 7 the character with code 7.
            if (p.text.size() != 1) throw std::invalid_argument("String must be exactly one character long.");
            return p.text[0];
        case Kind::Signed:
            // Accepts 0 to 255, the same codes ToWideInteger gives for a character, so a character
            // survives the trip to a number and back.
            if (p.signedValue < 0 || p.signedValue > kMax) {
                throw std::overflow_error("Value was either too large or too small for a character.");
            }
            return static_cast<char>(static_cast<unsigned char>(p.signedValue));
        case Kind::Unsigned:
            if (p.unsignedValue > kMax) {
                throw std::overflow_error("Value was either too large or too small for a character.");
            }
            return static_cast<char>(static_cast<unsigned char>(p.unsignedValue));
        case Kind::Bool:
        case Kind::Floating:
            break;
    }
    throw std::invalid_argument("Invalid cast to a character.");
}

std::string ToText(const Primitive& p) {
    using Kind = Primitive::Kind;
    switch (p.kind) {
        case Kind::Bool:
            // ToBool ignores case, so it reads both words back.
            return p.boolean ? "True" : "False";
        case Kind::Char:
            return std::string(1, p.character);
        case Kind::Signed:
            return fmt::format("{}", p.signedValue);
        case Kind::Unsigned:
            return fmt::format("{}", p.unsignedValue);
        case Kind::Floating:
            // A float was widened to double on reading, so its text shows the double's digits:
            // 0.1f gives "0.10000000149011612".
            return fmt::format("{}", p.floating);
        case Kind::Text:
            return p.text;
    }
    return {};
}

}  // namespace Orvane::Services::DevTools::Event::event_value_detail

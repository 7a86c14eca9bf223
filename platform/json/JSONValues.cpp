// The scalar nodes (string, number, boolean, null) and the string-literal writer every node prints with.
#include <fmt/compile.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/json/JSON.h"

namespace Orvane::Libs::JSON {

namespace {

// Converting an out-of-range double to an integer is undefined, so every numeric read goes through these.
int64_t SaturateToInt64(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (value < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int32_t SaturateToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The text as a number reader sees it: surrounding blanks and a leading '+' left out.
std::string_view NumericText(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

bool ParseWhole(std::string_view text, int64_t& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseWhole(std::string_view text, double& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

void WriteNumber(std::string& out, bool isInteger, int64_t integer, double value) {
    // Formatting into a stack buffer with a compiled format spares the format-string parse on every number.
    char buffer[32];
    char* end = buffer;
    if (isInteger)
        end = fmt::format_to(buffer, FMT_COMPILE("{}"), integer);
    else if (value == 0.0 && std::signbit(value))
        end = fmt::format_to(buffer, FMT_COMPILE("-0.0"));  // "-0" would read back as the integer 0, without its sign
    else if (std::isfinite(value))
        end = fmt::format_to(buffer, FMT_COMPILE("{}"), value);  // the shortest text that reads back the same
    else
        end = fmt::format_to(buffer, FMT_COMPILE("null"));  // JSON has no infinities or NaN
    out.append(buffer, static_cast<size_t>(end - buffer));
}

constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The UTF-8 sequence that starts at text[at]: its length when it is well formed, else the length of its longest
// start that could still have become well formed (at least 1), which is what one replacement character stands for.
struct Utf8Sequence {
    size_t length;
    bool wellFormed;
};

Utf8Sequence ReadUtf8Sequence(std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // shorter forms of the same code points
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return {1, false};
    }
    for (size_t k = 1; k < length; ++k) {
        if (at + k >= text.size()) return {k, false};
        auto next = static_cast<unsigned char>(text[at + k]);
        if (k > 1) {
            low = 0x80;
            high = 0xBF;
        }
        if (next < low || next > high) return {k, false};
    }
    return {length, true};
}

}  // namespace

void WriteQuoted(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    size_t runStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // JSON text is UTF-8 and readers, ours too, refuse anything else: ill-formed bytes printed as they are
            // could never be read back.
            Utf8Sequence sequence = ReadUtf8Sequence(text, i);
            if (!sequence.wellFormed) {
                out.append(text.data() + runStart, i - runStart);
                out += kReplacementCharacter;
                runStart = i + sequence.length;
            }
            i += sequence.length - 1;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
        }
    }
    out.append(text.data() + runStart, text.size() - runStart);
    out += '"';
}

// ---- JSONString ----

int64_t JSONString::AsLong() const {
    std::string_view text = NumericText(_value);
    int64_t integer = 0;
    if (ParseWhole(text, integer)) return integer;
    double value = 0;
    if (ParseWhole(text, value)) return SaturateToInt64(value);
    return 0;
}

int32_t JSONString::AsInt() const {
    return SaturateToInt32(AsLong());
}

double JSONString::AsDouble() const {
    double value = 0;
    return ParseWhole(NumericText(_value), value) ? value : 0.0;
}

bool JSONString::AsBool() const {
    std::string_view text = _value;
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return !_value.empty();
}

void JSONString::WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const {
    WriteQuoted(out, _value);
}

// ---- JSONNumber ----

std::string JSONNumber::Value() const {
    std::string out;
    WriteNumber(out, _isInteger, _integer, _double);
    return out;
}

int32_t JSONNumber::AsInt() const {
    return SaturateToInt32(AsLong());
}

int64_t JSONNumber::AsLong() const {
    return _isInteger ? _integer : SaturateToInt64(_double);
}

void JSONNumber::WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const {
    WriteNumber(out, _isInteger, _integer, _double);
}

bool JSONNumber::Equals(const JSONNode& other) const {
    auto number = dynamic_cast<const JSONNumber*>(&other);
    if (!number) return false;
    if (_isInteger && number->_isInteger) return _integer == number->_integer;
    if (!_isInteger && !number->_isInteger) return _double == number->_double;
    // An integer and a double are equal only when the double holds exactly that integer.
    const JSONNumber& integer = _isInteger ? *this : *number;
    double value = _isInteger ? number->_double : _double;
    return value >= -9223372036854775808.0 && value < 9223372036854775808.0 && std::trunc(value) == value &&
           static_cast<int64_t>(value) == integer._integer;
}

JSONNodePtr JSONNumber::Clone() const {
    return _isInteger ? std::make_shared<JSONNumber>(_integer) : std::make_shared<JSONNumber>(_double);
}

JSONNodePtr JSONNode::FromObject(float value) {
    // Widening 0.1f gives 0.100000001490116...; going through the float's shortest text keeps what the caller wrote.
    double widened = value;
    if (std::isfinite(value)) {
        std::string text = fmt::format("{}", value);
        ParseWhole(text, widened);
    }
    return std::make_shared<JSONNumber>(widened);
}

// ---- JSONBool, JSONNull ----

void JSONBool::WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const {
    out += _value ? "true" : "false";
}

void JSONNull::WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const {
    out += "null";
}

}  // namespace Orvane::Libs::JSON

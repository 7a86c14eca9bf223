#include "channel/bridge/PayloadText.h"

#include <charconv>
#include <stdexcept>

#include "platform/json/JSON.h"

namespace Zq {

std::vector<std::string> PayloadText::Split(std::string_view text, char separator, size_t maxParts) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        if (maxParts > 0 && parts.size() + 1 == maxParts) break;
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string PayloadText::Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

std::optional<int32_t> PayloadText::ParseInt(std::string_view text) {
    std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

int32_t PayloadText::RequireInt(std::string_view text, std::string_view what) {
    std::optional<int32_t> value = ParseInt(text);
    if (!value) throw std::invalid_argument(std::string(what) + " is not an integer");
    return *value;
}

std::string PayloadText::Mask(std::string_view secret) {
    if (secret.size() <= 4) return "***";
    return "***" + std::string(secret.substr(secret.size() - 2));
}

std::string PayloadText::JsonObjectOfTexts(const TextMap& map) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        Orvane::Libs::JSON::WriteQuoted(out, key);
        out += ':';
        Orvane::Libs::JSON::WriteQuoted(out, value);
    }
    return out + "}";
}

std::string PayloadText::JsonObjectWithText(std::string_view key, std::string_view value) {
    std::string out = "{";
    Orvane::Libs::JSON::WriteQuoted(out, key);
    out += ':';
    Orvane::Libs::JSON::WriteQuoted(out, value);
    return out + "}";
}

std::string PayloadText::EscapedForJson(std::string_view text) {
    std::string quoted;
    Orvane::Libs::JSON::WriteQuoted(quoted, text);
    return quoted.substr(1, quoted.size() - 2);
}

}  // namespace Zq

#pragma once
// Reading the texts the channel layer sends and writing the ones it is sent: '#'-joined fields, integer codes,
// JSON object texts built with the JSON writer (so a quote in a value cannot end the text or add members; plain
// texts come out byte for byte as the old concatenation gave them), and masks for values that must not reach a log.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "channel/bridge/TextMap.h"

namespace Zq {

class PayloadText {
public:
    // Splits at `separator`; with maxParts > 0 into at most that many parts, the last one keeping the rest.
    static std::vector<std::string> Split(std::string_view text, char separator, size_t maxParts = 0);
    // Blanks, tabs and line breaks off both ends.
    static std::string Trim(std::string_view text);
    // A decimal integer with an optional sign and surrounding blanks; nothing when the text is not one or does not
    // fit an int.
    static std::optional<int32_t> ParseInt(std::string_view text);
    // Throws std::invalid_argument naming `what` when the text is not an integer.
    static int32_t RequireInt(std::string_view text, std::string_view what);

    // "***" and, for a value longer than four characters, its last two: enough to tell values apart in a log.
    static std::string Mask(std::string_view secret);

    // {"k":"v",...} in the map's order; "{}" for an empty map.
    static std::string JsonObjectOfTexts(const TextMap& map);
    // A JSON object text with the one member, its value a JSON string.
    static std::string JsonObjectWithText(std::string_view key, std::string_view value);
    // The text as a JSON string literal without its surrounding quotes (quotes and backslashes escaped).
    static std::string EscapedForJson(std::string_view text);
};

}  // namespace Zq

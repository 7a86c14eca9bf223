#pragma once
// Base64 text (the standard alphabet with '=' padding) for bytes that travel inside JSON or forms, over OpenSSL's
// block coder. Decoding accepts only well-formed text, so a damaged value is refused rather than read as garbage.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Nothing when the text is not Base64: a length that is not a multiple of 4, a character outside the alphabet,
    // or padding anywhere but the last one or two places. Blanks and line breaks count as malformed.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace platform

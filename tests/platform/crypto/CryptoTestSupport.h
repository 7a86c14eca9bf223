/*
 * Small inline conversions between text, hex digits and byte vectors for the cipher, hash and key
 * derivation tests.
 */
#pragma once
// Hex text to bytes and back, for writing published vectors as they are printed.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::testing {

// Accepts both letter cases and throws on any other character: "2b" gives 2 * 16 + 11 = 43.
inline std::vector<uint8_t> FromHex(std::string_view hex) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::invalid_argument("not hex");
    };
    // Checked before the loop, which reads two digits per step and would otherwise run past the
    // end.
    if (hex.size() % 2 != 0) throw std::invalid_argument("odd hex length");
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    return bytes;
}

// Writes lower-case digits, high half first, so results can be compared as text with lower-case
// vectors.
inline std::string ToHex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

// Takes the characters as they are, without decoding: "salt" gives four bytes.
inline std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace platform::testing

/*
 * Escapes text byte by byte, appending to whatever the caller's buffer already holds.
 */
#include "platform/net/PercentEncoding.h"

namespace platform {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

void AppendPercentEncoded(std::string& out, std::string_view text, EncodedBlank blank) {
    for (const char ch : text) {
        // Unsigned, because a negative char would shift to a negative index into kHex. Byte 0xE9
        // gives digits E and 9, written %E9.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else if (c == ' ' && blank == EncodedBlank::Plus) {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

std::string PercentEncoded(std::string_view text, EncodedBlank blank) {
    std::string out;
    // A lower bound only: an escaped byte takes three characters.
    out.reserve(text.size());
    AppendPercentEncoded(out, text, blank);
    return out;
}

}  // namespace platform

/*
 * Reads HTML hex colours of 3, 4, 6 or 8 digits after a "#". ParseHtml reports bad text as an
 * empty result, and ParseHtmlOrThrow turns that into an exception quoting the text.
 */
#include "platform/render/ColorText.h"

#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Letters of either case count from 10, so 'b' and 'B' both give 11.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<Color> ColorText::ParseHtml(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    const bool shortForm = count <= 4;
    const size_t perChannel = shortForm ? 1 : 2;
    // Alpha starts at 1, so forms with three channels, "#f80" and "#ff8800", come out opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // The count gives 3 or 4 channels: 8 digits at 2 each make 4.
    for (size_t channel = 0; channel < count / perChannel; ++channel) {
        int value = 0;
        for (size_t i = 0; i < perChannel; ++i) {
            auto digit = HexDigit(digits[channel * perChannel + i]);
            if (!digit) return std::nullopt;
            // "88" builds up as 8, then 8 * 16 + 8 = 136. Two digits reach 255 at most, so the
            // cast to a byte below loses nothing.
            value = value * 16 + *digit;
        }
        // A short form's digit stands for itself twice: "#f80" is "#ff8800".
        if (shortForm) value *= 17;
        channels[channel] = Color::FromByte(static_cast<uint8_t>(value));
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

Color ColorText::ParseHtmlOrThrow(std::string_view text) {
    if (auto color = ParseHtml(text)) return *color;
    throw std::invalid_argument("'" + std::string(text) + "' is not an HTML colour");
}

}  // namespace platform

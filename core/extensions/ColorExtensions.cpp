/*
 * Derives a repeatable colour from a text and makes copies of colours with another alpha. For the
 * text colour, the UTF-8 bytes are decoded to code points, these are hashed as UTF-16 units, the
 * hash becomes a hue and the hue becomes RGB. No state is kept, so the result depends on the
 * arguments alone.
 */
#include "core/extensions/ColorExtensions.h"

#include <cmath>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i` and moves past it; a malformed sequence gives U+FFFD and moves one byte.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // The smallest code point that needs this many bytes; a lower result is an overlong encoding
    // and is refused below.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // A sequence cut off by the end of the text must be caught before its continuation bytes are
    // read.
    if (i + static_cast<size_t>(length) > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, values past the Unicode range and lone surrogates are malformed. The bytes
    // C0 80 decode to 0, below 0x80, so they give two replacements, one for each byte.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<size_t>(length);
    return code;
}

// The engine's HSV conversion in its high-dynamic-range form: a value above 1 is not clamped.
platform::Color HSVToRGB(float hue, float saturation, float value) {
    platform::Color result(value, value, value, 1.0f);
    if (saturation == 0.0f) return result;
    if (value == 0.0f) return platform::Color(0, 0, 0, 1);
    const float h6 = hue * 6.0f;
    const int sector = static_cast<int>(std::floor(h6));
    const float t = h6 - static_cast<float>(sector);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * t);
    const float u = value * (1.0f - saturation * (1.0f - t));
    // Hue 0.5, saturation 0.6 and value 1 give sector 3 with t = 0, p = 0.4 and q = 1, hence (0.4,
    // 1, 1). Sector 6 is a hue of exactly 1 and sector -1 one just below 0; further out the grey
    // set at the start stays.
    switch (sector) {
        case 0:
        case 6:
            result = {value, u, p, 1.0f};
            break;
        case 1:
            result = {q, value, p, 1.0f};
            break;
        case 2:
            result = {p, value, u, 1.0f};
            break;
        case 3:
            result = {p, q, value, 1.0f};
            break;
        case 4:
            result = {u, p, value, 1.0f};
            break;
        case 5:
        case -1:
            result = {value, p, q, 1.0f};
            break;
        default:
            break;
    }
    return result;
}

}  // namespace

platform::Color ColorExtensions::WithAlpha(const platform::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

int32_t ColorExtensions::GetHashCode(std::string_view text) {
    uint32_t hash = 0;
    // Unsigned arithmetic makes the wrap-around well defined. "AB" gives 65 x 31 + 66 = 2081.
    const auto add = [&hash](uint32_t unit) { hash = hash * 31u + unit; };
    for (size_t i = 0; i < text.size();) {
        const char32_t code = NextCodePoint(text, i);
        if (code < 0x10000) {
            add(static_cast<uint32_t>(code));
        } else {
            // Splits the code point into a surrogate pair: U+1F600 has offset 0xF600 and adds
            // 0xD83D, then 0xDE00.
            const char32_t offset = code - 0x10000;
            add(0xD800u + static_cast<uint32_t>(offset >> 10));
            add(0xDC00u + static_cast<uint32_t>(offset & 0x3FF));
        }
    }
    return static_cast<int32_t>(hash);
}

platform::Color ColorExtensions::GetUniqueColor(std::string_view text, float saturation, float brightness) {
    const auto hash = static_cast<uint32_t>(GetHashCode(text));
    float hue = static_cast<float>(static_cast<double>(hash) / 4294967296.0);
    if (hue >= 220.0f / 360.0f) {
        hue += 50.0f / 360.0f;
        // A hue of 350 degrees becomes 400 and wraps to 40.
        if (hue > 1.0f) hue -= 1.0f;
    }
    return HSVToRGB(hue, saturation, brightness);
}

#pragma once
// Colour helpers: a colour with another alpha, and a stable colour per text (player names, tags), so that the same
// name is drawn in the same colour on every device and in every run.

#include <cstdint>
#include <string_view>

#include "platform/math/Color.h"

class ColorExtensions {
public:
    static platform::Color WithAlpha(const platform::Color& color, float alpha);
    // h = h x 31 + c over the text's UTF-16 code units, with 32-bit wrap-around; 0 for the empty text. The text is
    // UTF-8 (a malformed byte counts as U+FFFD), so a name hashes as it does where texts are UTF-16.
    static int32_t GetHashCode(std::string_view text);
    // Hue from the hash (unsigned, over 2^32), moved past 220-270 degrees; then HSV to RGB without clamping.
    static platform::Color GetUniqueColor(std::string_view text, float saturation = 0.6f, float brightness = 1.0f);
};

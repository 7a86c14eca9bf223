#pragma once
// Colours written as HTML colour text, as designers give them ("#20bf6b", "#20bf6b80", "#fff"): a '#' and three,
// four, six or eight hexadecimal digits, red, green, blue and optionally alpha (opaque when left out). Anything else
// is refused, so a misspelt colour never turns into black.

#include <optional>
#include <string_view>

#include "platform/math/Color.h"

namespace platform {

class ColorText {
public:
    ColorText() = delete;

    // The colour of the text, or nothing when it is not HTML colour text.
    static std::optional<Color> ParseHtml(std::string_view text);
    // ParseHtml that throws std::invalid_argument naming the text.
    static Color ParseHtmlOrThrow(std::string_view text);
};

}  // namespace platform

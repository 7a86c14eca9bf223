// HTML colour text: the four accepted lengths, case, and the texts that must be refused rather than read as black.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/render/ColorText.h"

namespace {

using platform::Color;
using platform::ColorText;

TEST(ColorText, ReadsEachFormWithAndWithoutAlpha) {
    struct Case {
        const char* text;
        Color expected;
    };
    // In the short forms each digit is doubled: "#f80" reads f as 0xff, which is 1.0, 8 as 0x88
    // and 0 as 0x00. Without alpha digits the colour is opaque.
    const Case cases[] = {
        {"#20bf6b", {Color::FromByte(0x20), Color::FromByte(0xbf), Color::FromByte(0x6b), 1.0f}},
        {"#B33939", {Color::FromByte(0xb3), Color::FromByte(0x39), Color::FromByte(0x39), 1.0f}},
        {"#20bf6b80", {Color::FromByte(0x20), Color::FromByte(0xbf), Color::FromByte(0x6b), Color::FromByte(0x80)}},
        {"#f80", {1.0f, Color::FromByte(0x88), 0.0f, 1.0f}},
        {"#f808", {1.0f, Color::FromByte(0x88), 0.0f, Color::FromByte(0x88)}},
        {"#00000000", Color::Clear()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto color = ColorText::ParseHtml(c.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(*color, c.expected);
    }
}

TEST(ColorText, RefusesMalformedText) {
    // Covers five, seven and nine digits, a missing or doubled '#', a letter past f, spaces at
    // either end and a colour name. "#-1f6b0" has a valid length, but a number parser that accepts
    // signs would let it through.
    for (const char* text : {"", "#", "20bf6b", "#20bf6", "#20bf6b8", "#20bf6b800", "#20bg6b", "# 20bf6b", "#20bf6b ",
                             "green", "#-1f6b0", "##20bf6b"}) {
        SCOPED_TRACE(std::string("'") + text + "'");
        EXPECT_FALSE(ColorText::ParseHtml(text).has_value());
    }
    // The throwing form reports the same refusal as an exception.
    EXPECT_THROW(ColorText::ParseHtmlOrThrow("#xyz"), std::invalid_argument);
}

}  // namespace

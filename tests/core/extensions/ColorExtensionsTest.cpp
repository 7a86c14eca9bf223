/*
 * Pins down how a text becomes a colour: a 32-bit hash over its UTF-16 code units picks a hue, and
 * one band of hues is left out. HueOf turns the resulting colours back into degrees so that the
 * hue can be compared directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/extensions/ColorExtensions.h"

using platform::Color;

namespace {

// The hue of a colour in degrees.
float HueOf(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    if (max == min) return 0;
    float hue = 0;
    // With red largest the quotient is negative when blue exceeds green: (1, 0, 0.5) gives -0.5,
    // so -30 degrees, which the return line turns into 330.
    if (max == c.r)
        hue = 60 * std::fmod((c.g - c.b) / (max - min), 6.0f);
    else if (max == c.g)
        hue = 60 * ((c.b - c.r) / (max - min) + 2);
    else
        hue = 60 * ((c.r - c.g) / (max - min) + 4);
    return hue < 0 ? hue + 360 : hue;
}

}  // namespace

TEST(ColorExtensionsTest, TheHashRunsOverUtf16CodeUnitsWithWrapAround) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Each step multiplies the hash by 31 and adds the next unit, so "ab" is 97 * 31 + 98 = 3105.
    // Malformed UTF-8 counts as the replacement unit 0xFFFD instead of failing.
    const Case cases[] = {
        {"", 0},
        {"a", 97},
        {"ab", 97 * 31 + 98},
        {"hello", 99162322},
        {"polygenelubricants", INT32_MIN},           // wraps exactly onto the smallest int
        {"\xC3\xA9", 0xE9},                          // é: one code unit
        {"\xF0\x9F\x98\x80", 0xD83D * 31 + 0xDE00},  // an emoji: a surrogate pair
        {"\xFF", 0xFFFD},                            // a malformed byte
        {"a\xC3", 97 * 31 + 0xFFFD},                 // a sequence cut short
    };
    for (const Case& c : cases) EXPECT_EQ(ColorExtensions::GetHashCode(c.text), c.expected) << c.text;
}

TEST(ColorExtensionsTest, EachTextHasAStableColourOutsideTheSkippedHues) {
    const Color empty = ColorExtensions::GetUniqueColor("");
    EXPECT_FLOAT_EQ(empty.r, 1.0f);
    EXPECT_FLOAT_EQ(empty.g, 0.4f);
    EXPECT_FLOAT_EQ(empty.b, 0.4f);
    EXPECT_FLOAT_EQ(empty.a, 1.0f);

    // "player" hashes to a hue of 277 degrees, which moves on by 50.
    EXPECT_NEAR(HueOf(ColorExtensions::GetUniqueColor("player")), 327.375f, 0.01f);
    // The second text is put together at run time, so equal colours must come from equal content
    // and not from a shared address.
    EXPECT_EQ(ColorExtensions::GetUniqueColor("player"), ColorExtensions::GetUniqueColor(std::string("play") + "er"));

    for (int i = 0; i < 2000; ++i) {
        const std::string name = "Bot " + std::to_string(i);
        // The bounds below leave half a degree at either end of the gap from 220 to 270, as the
        // hue is recomputed from float channels.
        const float hue = HueOf(ColorExtensions::GetUniqueColor(name));
        EXPECT_FALSE(hue > 220.5f && hue < 269.5f) << name << ": " << hue;
    }

    // Zero saturation makes all channels equal to the brightness, so red shows directly whether
    // 1.5 was clamped.
    const Color dim = ColorExtensions::GetUniqueColor("", 0.0f, 1.5f);
    EXPECT_FLOAT_EQ(dim.r, 1.5f) << "a brightness above 1 is kept";
    EXPECT_EQ(ColorExtensions::WithAlpha(Color(0.1f, 0.2f, 0.3f, 1), 0.25f), Color(0.1f, 0.2f, 0.3f, 0.25f));
}

/*
 * Checks encoding, loading and size limits of textures. Encoded pixels must survive a round trip,
 * and a failed load must leave the texture as it was. Sizes are refused both when a file header
 * announces them and when a texture is constructed directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/Texture2D.h"

using platform::Texture2D;

namespace {

// Fills the bytes with a pattern that wraps at 256: byte 40 gets 280 + 10 = 290, stored as 34.
// Neighbouring bytes differ, so swapped channels would show up in a comparison.
Texture2D Gradient(int width, int height) {
    Texture2D texture(width, height);
    auto pixels = texture.Pixels();
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 + i / 4);
    return texture;
}

TEST(Texture2D, PngEncodingLoadsBackTheSameSizeAndPixels) {
    Texture2D source = Gradient(13, 5);
    std::vector<uint8_t> png = source.EncodeToPNG();
    // The size check must stop the test on failure, because the next line indexes into the data. A
    // PNG signature has 8 bytes, with 'P' as the second.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    // Starting at another size proves that loading replaces the dimensions as well as the pixels.
    Texture2D target(2, 2);
    ASSERT_TRUE(target.LoadImage(png));
    EXPECT_EQ(target.Width(), 13);
    EXPECT_EQ(target.Height(), 5);
    EXPECT_TRUE(
        std::equal(source.Pixels().begin(), source.Pixels().end(), target.Pixels().begin(), target.Pixels().end()));
}

TEST(Texture2D, DataThatIsNotAnImageLeavesTheTextureUnchanged) {
    Texture2D texture = Gradient(3, 3);
    // A real copy is needed here, since a view would change together with the texture and hide any
    // damage.
    std::vector<uint8_t> before(texture.Pixels().begin(), texture.Pixels().end());
    std::vector<uint8_t> png = texture.EncodeToPNG();
    std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    // The last input repeats the first byte of the PNG signature, so it matches in one byte and
    // then fails.
    const std::vector<uint8_t> inputs[] = {{}, {1, 2, 3, 4}, cut, std::vector<uint8_t>(64, 0x89)};
    for (const auto& bytes : inputs) {
        EXPECT_FALSE(texture.LoadImage(bytes)) << bytes.size();
        EXPECT_EQ(texture.Width(), 3);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), texture.Pixels().begin(), texture.Pixels().end()));
    }
}

TEST(Texture2D, AHeaderAnnouncingAHugeImageIsRefusedBeforeDecoding) {
    std::vector<uint8_t> png = Gradient(4, 4).EncodeToPNG();
    // The IHDR chunk's width field sits at bytes 16..19 (big-endian); announce 100000 x 4.
    png[16] = 0x00;
    // Big-endian 00 01 86 A0 is 65536 + 34304 + 160 = 100000.
    png[17] = 0x01;
    png[18] = 0x86;
    png[19] = 0xA0;
    Texture2D texture(1, 1);
    EXPECT_FALSE(texture.LoadImage(png));
    EXPECT_EQ(texture.Width(), 1);
}

TEST(Texture2D, SizesOutsideTheBoundsAreRefused) {
    struct Case {
        int64_t width;
        int64_t height;
        bool valid;
    };
    // Two limits are probed. A side may reach 16384 but not 16385, and the area may reach 16384 x
    // 4096 = 67108864, the same as 8192 x 8192. 16384 x 4097 has acceptable sides and fails on
    // area alone.
    const Case cases[] = {{1, 1, true},      {16384, 4096, true},  {0, 5, false},         {5, -1, false},
                          {16385, 1, false}, {16384, 4097, false}, {INT32_MAX, 2, false}, {8192, 8192, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Texture2D::IsValidSize(c.width, c.height), c.valid) << c.width << "x" << c.height;
        // The constructor takes int, so this guard keeps the casts below from narrowing a 64-bit
        // case.
        if (!c.valid && c.width <= INT32_MAX && c.height <= INT32_MAX) {
            EXPECT_THROW(Texture2D(static_cast<int>(c.width), static_cast<int>(c.height)), std::invalid_argument);
        }
    }
}

}  // namespace

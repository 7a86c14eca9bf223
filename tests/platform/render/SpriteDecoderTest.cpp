/*
 * Checks that decoding an encoded image yields a sprite spanning the full texture with the
 * requested pivot, and that unusable bytes yield null from both decoding calls.
 */
#include "platform/render/SpriteDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::SpriteDecoder;

TEST(SpriteDecoder, AnImageBecomesASpriteOfItsWholeTextureAndAnythingElseGivesNothing) {
    platform::Texture2D source(3, 2);
    // The single coloured pixel is at the far corner, so a flipped or shifted image would fail the
    // pixel check below.
    source.SetPixel(2, 1, platform::Color(1, 0, 0, 1));
    const std::vector<uint8_t> png = source.EncodeToPNG();

    auto sprite = SpriteDecoder::Decode(png, {0, 0});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->Width(), 3);
    EXPECT_EQ(sprite->GetTexture()->Height(), 2);
    EXPECT_EQ(sprite->GetRect().width, 3);
    EXPECT_EQ(sprite->GetRect().height, 2);
    EXPECT_EQ(sprite->NormalizedPivot(), glm::vec2(0, 0));
    EXPECT_EQ(sprite->GetTexture()->GetPixels(2, 1, 1, 1).front(), platform::Color(1, 0, 0, 1));

    // Half of a valid PNG still starts with the right signature, so it tests a failure later than
    // the plain text does.
    std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    const std::string text = "not an image";
    for (const std::vector<uint8_t>& bytes :
         {std::vector<uint8_t>{}, cut, std::vector<uint8_t>(text.begin(), text.end())}) {
        EXPECT_EQ(SpriteDecoder::Decode(bytes, {0.5f, 0.5f}), nullptr) << bytes.size();
        EXPECT_EQ(SpriteDecoder::DecodeTexture(bytes), nullptr) << bytes.size();
    }
}

}  // namespace

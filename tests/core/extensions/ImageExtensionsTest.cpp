/*
 * Checks image work on textures and sprites: rescaling, cutting a sprite out of its atlas, reading
 * back through render targets, tinting and PNG conversion. Most sources are half red and half
 * blue, so a single pixel on either side tells whether the right area was copied. The fixture
 * supplies the current graphics device, and its texture pool shows whether temporary targets were
 * given back. Texture rescaling works in place, while tinting creates a new texture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions/ImageExtensions.h"
#include "platform/log/Log.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

using Orvane::Tools::Extensions::ImageExtensions;
using Orvane::Tools::Extensions::RESCALE_MODE;
using platform::Color;
using platform::Rect;
using platform::Texture2D;

namespace {

constexpr Color kRed = Color::Red();
constexpr Color kBlue = Color::Blue();

// A texture whose left half is red and right half blue.
std::shared_ptr<Texture2D> Halves(int width, int height,
                                  platform::TextureFormat format = platform::TextureFormat::RGBA32) {
    auto texture = std::make_shared<Texture2D>(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, x < width / 2 ? kRed : kBlue);
    return texture;
}

void ExpectColor(const Color& actual, const Color& expected, const std::string& where) {
    // The tolerance absorbs 8-bit storage: 0.5 becomes 128 / 255, about 0.502.
    EXPECT_NEAR(actual.r, expected.r, 0.01f) << where;
    EXPECT_NEAR(actual.g, expected.g, 0.01f) << where;
    EXPECT_NEAR(actual.b, expected.b, 0.01f) << where;
    EXPECT_NEAR(actual.a, expected.a, 0.01f) << where;
}

class ImageExtensionsTest : public ::testing::Test {
protected:
    // The device is current for the lifetime of one test. The destructor body clears it before the
    // member is destroyed, so no pointer to a dead device remains.
    ImageExtensionsTest() { platform::GraphicsDevice::SetCurrent(&device); }
    ~ImageExtensionsTest() override { platform::GraphicsDevice::SetCurrent(nullptr); }

    platform::GraphicsDevice device;
};

}  // namespace

TEST_F(ImageExtensionsTest, RescaleResamplesTheImageIntoItsNewSize) {
    struct Case {
        const char* what;
        int width, height;  // of the source
        int targetWidth, targetHeight;
        RESCALE_MODE fit;
        int expectedWidth, expectedHeight;
    };
    // FIT takes the smaller of the two ratios and COVER the larger. For 8 x 4 into 4 x 4, FIT uses
    // 0.5 and gives 4 x 2. For 4 x 2 into 6 x 6, COVER uses 3 and gives 12 x 6, so one side may
    // exceed the target.
    const Case cases[] = {
        {"shrink to fit", 8, 4, 4, 4, RESCALE_MODE::FIT, 4, 2},
        {"shrink to cover", 8, 4, 2, 1, RESCALE_MODE::COVER, 2, 1},
        {"grow to cover", 4, 2, 6, 6, RESCALE_MODE::COVER, 12, 6},
        {"an odd factor, truncated", 10, 10, 3, 7, RESCALE_MODE::FIT, 3, 3},
    };
    for (const Case& c : cases) {
        auto texture = Halves(c.width, c.height);
        // Filling the source may already have counted, so only a rise from here on shows that the
        // rescaled pixels were applied.
        const int64_t applies = texture->ApplyCount();
        EXPECT_EQ(ImageExtensions::Rescale(texture, c.targetWidth, c.targetHeight, c.fit), texture) << "in place";
        ASSERT_EQ(texture->Width(), c.expectedWidth) << c.what;
        ASSERT_EQ(texture->Height(), c.expectedHeight) << c.what;
        EXPECT_GT(texture->ApplyCount(), applies) << c.what;
        // The old image, not undefined pixels: red on the far left, blue on the far right, at every height.
        for (int y = 0; y < texture->Height(); ++y) {
            ExpectColor(texture->GetPixel(0, y), kRed, std::string(c.what) + " left");
            ExpectColor(texture->GetPixel(texture->Width() - 1, y), kBlue, std::string(c.what) + " right");
        }
    }

    // A shrink averages what each new pixel covers.
    auto two = Halves(2, 2);
    // Two red and two blue pixels fall into one, which gives (0.5, 0, 0.5).
    ImageExtensions::Rescale(two, 1, 1);
    ASSERT_EQ(two->Width(), 1);
    ExpectColor(two->GetPixel(0, 0), Color(0.5f, 0, 0.5f, 1), "half of each");

    // Transparent pixels do not darken their neighbours.
    auto edge = std::make_shared<Texture2D>(2, 2);
    // Only the left column is set. Colour is weighted by alpha, so the result stays white, while
    // alpha averages to (1 + 1 + 0 + 0) / 4 = 0.5.
    edge->SetPixel(0, 0, Color(1, 1, 1, 1));
    edge->SetPixel(0, 1, Color(1, 1, 1, 1));
    ImageExtensions::Rescale(edge, 1, 1);
    ExpectColor(edge->GetPixel(0, 0), Color(1, 1, 1, 0.5f), "white at half cover");
}

TEST_F(ImageExtensionsTest, ARescaleToNothingLeavesTheTexture) {
    auto texture = Halves(4, 4);
    platform::LogCapture log;
    // A zero on one side brings the factor to 0, so both sides would vanish and the warning speaks
    // of 0x0. The texture keeps its size and pixels.
    EXPECT_EQ(ImageExtensions::Rescale(texture, 0, 10), texture);
    EXPECT_EQ(texture->Width(), 4);
    ExpectColor(texture->GetPixel(0, 0), kRed, "kept");
    EXPECT_TRUE(log.Contains("cannot become 0x0", platform::LogLevel::Warning));
    // The typed null selects the texture overload, and null comes back as null.
    EXPECT_EQ(ImageExtensions::Rescale(std::shared_ptr<Texture2D>(), 1, 1), nullptr);
}

TEST_F(ImageExtensionsTest, ARescaledSpriteCoversTheTargetWithTheResampledImage) {
    auto sprite = platform::Sprite::Create(Halves(64, 32), Rect(0, 0, 64, 32));
    // COVER scales by the larger ratio, 16 / 32 = 0.5, so the texture becomes 32 x 16. The
    // sprite's rectangle is 16 x 16 from the corner (0, 0), not from the centre, and here takes in
    // the red half alone.
    auto avatar = ImageExtensions::Rescale(sprite, 16, 16, RESCALE_MODE::COVER);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->GetRect(), Rect(0, 0, 16, 16));
    EXPECT_EQ(avatar->NormalizedPivot(), ImageExtensions::PIVOT);
    EXPECT_EQ(avatar->GetTexture()->Width(), 32);
    ExpectColor(avatar->GetTexture()->GetPixel(15, 8), kRed, "left half of the 32 x 16 image");
    ExpectColor(avatar->GetTexture()->GetPixel(16, 8), kBlue, "right half");

    // FIT of another aspect leaves the texture smaller than the rectangle: no sprite can be made over it.
    auto wide = platform::Sprite::Create(Halves(64, 32), Rect(0, 0, 64, 32));
    platform::LogCapture log;
    // FIT scales by 16 / 64 = 0.25 to 16 x 8, and a rectangle 16 high would reach beyond that.
    EXPECT_EQ(ImageExtensions::Rescale(wide, 16, 16, RESCALE_MODE::FIT), nullptr);
}

TEST_F(ImageExtensionsTest, ASpriteOfAnAtlasGetsATextureOfItsOwnArea) {
    auto atlas = Halves(8, 4);
    atlas->SetPixel(5, 1, Color::Green());
    // Equal width is enough for the shortcut: this sprite is only 2 high, yet the whole 4-high
    // atlas comes back, shared and not copied.
    EXPECT_EQ(ImageExtensions::GetSpecificTexture(platform::Sprite::Create(atlas, Rect(0, 0, 8, 2))), atlas)
        << "as wide as its texture: the texture itself";
    EXPECT_EQ(ImageExtensions::GetSpecificTexture(nullptr), nullptr);

    struct Case {
        const char* what;
        platform::TextureFormat format;
    };
    // An uncompressed source is read directly and a compressed one by way of a render target, but
    // both must give the same pixels.
    const Case cases[] = {
        {"read pixel by pixel", platform::TextureFormat::RGBA32},
        {"PVRTC, decompressed by drawing it", platform::TextureFormat::PVRTC_RGBA4},
    };
    for (const Case& c : cases) {
        auto source = Halves(8, 4, c.format);
        source->SetPixel(5, 1, Color::Green());
        // A target of the caller's own is made active first, so that the check below can tell
        // restoring it from merely clearing the active target.
        auto previous = std::make_shared<platform::RenderTexture>(4, 4);
        platform::RenderTexture::SetActive(previous);
        // The area covers x 3 to 6 and y 1 to 2 of the source. Pixel (0, 0) is then source (3, 1),
        // red; (2, 0) is source (5, 1), the green mark; and (3, 1) is source (6, 2), blue.
        auto part = ImageExtensions::GetSpecificTexture(platform::Sprite::Create(source, Rect(3, 1, 4, 2)));
        ASSERT_NE(part, nullptr) << c.what;
        EXPECT_EQ(part->Width(), 4) << c.what;
        EXPECT_EQ(part->Height(), 2) << c.what;
        ExpectColor(part->GetPixel(0, 0), kRed, c.what);
        ExpectColor(part->GetPixel(2, 0), Color::Green(), c.what);
        ExpectColor(part->GetPixel(3, 1), kBlue, c.what);
        EXPECT_GE(part->ApplyCount(), 1) << c.what;
        EXPECT_EQ(platform::RenderTexture::Active(), previous) << c.what;
        EXPECT_EQ(device.TexturePool().LiveCount(), 0u) << c.what << ": the temporary target is released";
    }
}

TEST_F(ImageExtensionsTest, ReadBacksGoThroughATemporaryTargetAndRestoreTheActiveOne) {
    auto texture = Halves(6, 2);
    // The rectangle straddles the colour border: column 2 is red and column 3 is blue.
    auto sprite = platform::Sprite::Create(texture, Rect(2, 0, 2, 2));
    // The full variant ignores the sprite's rectangle and returns all 6 columns, while the one
    // below returns just the 2 inside it.
    auto full = ImageExtensions::DecompressFullTexture2D(sprite);
    ASSERT_EQ(full->Width(), 6);
    ExpectColor(full->GetPixel(0, 1), kRed, "full");
    ExpectColor(full->GetPixel(5, 1), kBlue, "full");
    auto area = ImageExtensions::DecompressTexture2D(sprite);
    ASSERT_EQ(area->Width(), 2);
    ExpectColor(area->GetPixel(0, 0), kRed, "area");
    ExpectColor(area->GetPixel(1, 0), kBlue, "area");
    EXPECT_EQ(platform::RenderTexture::Active(), nullptr);
    EXPECT_EQ(device.TexturePool().LiveCount(), 0u);

    auto target = std::make_shared<platform::RenderTexture>(3, 3);
    target->Clear(Color(0, 1, 1, 1));
    // Reading a render target needs it active for a moment, and afterwards the previous state,
    // here none, must be back.
    auto copy = ImageExtensions::GetTexture2D(target);
    ASSERT_EQ(copy->Width(), 3);
    ExpectColor(copy->GetPixel(2, 2), Color(0, 1, 1, 1), "render target");
    EXPECT_EQ(platform::RenderTexture::Active(), nullptr);
    EXPECT_EQ(ImageExtensions::GetTexture2D(nullptr), nullptr);
    EXPECT_EQ(ImageExtensions::DecompressTexture2D(nullptr), nullptr);
}

TEST_F(ImageExtensionsTest, ColorizeTintsANewTextureAndKeepsAlpha) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color(1, 1, 1, 0.4f));
    texture->SetPixel(1, 0, Color(0.5f, 1, 0, 1));
    // The tint multiplies red, green and blue only. Its alpha of 0 has no effect, so the first
    // pixel keeps 0.4, and the second becomes 0.5 * 0.5 = 0.25 in red.
    auto tinted = ImageExtensions::Colorize(texture, Color(0.5f, 0, 1, 0));
    ASSERT_NE(tinted, texture);
    ExpectColor(tinted->GetPixel(0, 0), Color(0.5f, 0, 1, 0.4f), "white pixel");
    ExpectColor(tinted->GetPixel(1, 0), Color(0.25f, 0, 0, 1), "coloured pixel");
    ExpectColor(texture->GetPixel(0, 0), Color(1, 1, 1, 0.4f), "the source is untouched");
    EXPECT_EQ(ImageExtensions::Colorize(nullptr, kRed), nullptr);
}

TEST_F(ImageExtensionsTest, BytesRoundTripThroughPng) {
    auto texture = Halves(4, 2);
    const std::vector<uint8_t> png = ImageExtensions::GetBytes(*texture);
    auto loaded = ImageExtensions::LoadTexture(png);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 4);
    // PNG is lossless, so the pixels are compared exactly and without a tolerance.
    EXPECT_EQ(loaded->GetPixels(), texture->GetPixels());
    // Empty input gives null, but bytes that cannot be decoded give a texture of the size it was
    // created with. A non-null result therefore does not prove that an image was loaded.
    EXPECT_EQ(ImageExtensions::LoadTexture({}), nullptr);
    EXPECT_EQ(ImageExtensions::LoadTexture(std::vector<uint8_t>{9, 9})->Width(), 2) << "not an image: as made";
}

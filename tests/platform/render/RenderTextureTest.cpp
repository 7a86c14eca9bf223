/*
 * Checks textures on the CPU side: the pool of temporary render textures, pixel access and PNG
 * round trips, blits, reading back and clears. The fixture's device owns the pool and the active
 * render texture, and the static calls on RenderTexture work on whichever device is current. Blit
 * writes to a target and makes it active, and ReadPixels then reads from the active texture, so
 * the order of these calls matters. Log captures check that refused or clipped requests leave a
 * warning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace {

class RenderTextureTest : public ::testing::Test {
protected:
    // GetTemporary, ReleaseTemporary and SetActive take no device, so the fixture's own must be
    // current before a test uses them.
    void SetUp() override { GraphicsDevice::SetCurrent(&_device); }
    RenderTexturePool& Pool() { return _device.TexturePool(); }

    GraphicsDevice _device;
};

TEST_F(RenderTextureTest, ThePoolReusesReleasedTexturesOfTheSameDescriptionAndCountsWhatIsOut) {
    auto a = RenderTexture::GetTemporary(512, 512, 24);
    auto b = RenderTexture::GetTemporary(512, 512, 24);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->IsTemporary());
    EXPECT_EQ(Pool().LiveCount(), 2u);
    RenderTexture::ReleaseTemporary(a);
    // Released after a, so b is the one the first case below must get back.
    RenderTexture::ReleaseTemporary(b);
    EXPECT_EQ(Pool().LiveCount(), 0u);
    EXPECT_EQ(Pool().FreeCount(), 2u);
    struct Case {
        int size;
        int depth;
        RenderTextureFormat format;
        bool reused;
    };
    // The first row matches the released textures in every value; each other row differs in one
    // (depth, size or format) and must create a new texture.
    const Case cases[] = {
        {512, 24, RenderTextureFormat::Default, true},
        {512, 0, RenderTextureFormat::Default, false},
        {1024, 24, RenderTextureFormat::Default, false},
        {512, 24, RenderTextureFormat::ARGBHalf, false},
    };
    for (const Case& c : cases) {
        // Taken before the request: an unchanged count afterwards means the texture came from the
        // free ones.
        int64_t created = Pool().CreatedCount();
        auto texture = RenderTexture::GetTemporary(c.size, c.size, c.depth, c.format);
        EXPECT_EQ(Pool().CreatedCount() == created, c.reused) << c.size << " " << c.depth;
        if (c.reused) {
            EXPECT_EQ(texture, b) << "the most recently released is reused first";
        }
        // Given back so that nothing but the next texture counts as out after the loop.
        RenderTexture::ReleaseTemporary(texture);
    }
    auto out = RenderTexture::GetTemporary(8, 8);
    EXPECT_EQ(Pool().LiveTextures(), std::vector<std::shared_ptr<RenderTexture>>{out});
    // Drops the waiting textures only; the 8 x 8 one is still out and still counted.
    Pool().DiscardFree();
    EXPECT_EQ(Pool().FreeCount(), 0u);
    EXPECT_EQ(Pool().LiveCount(), 1u);
}

TEST_F(RenderTextureTest, ReleasingWhatIsNotOutIsRefusedAndLeavesTheCountsAlone) {
    auto texture = RenderTexture::GetTemporary(4, 4);
    auto own = std::make_shared<RenderTexture>(4, 4);
    RenderTexture::ReleaseTemporary(texture);
    // Starts after the valid release, so it sees just the three calls below. The repeated release
    // and the texture the pool never gave out warn; null is ignored silently, which makes two
    // warnings.
    LogCapture log;
    RenderTexture::ReleaseTemporary(texture);
    RenderTexture::ReleaseTemporary(own);
    RenderTexture::ReleaseTemporary(nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2u);
    EXPECT_EQ(Pool().FreeCount(), 1u);
    EXPECT_EQ(Pool().LiveCount(), 0u);
    EXPECT_THROW(RenderTexture::GetTemporary(0, 4), std::invalid_argument);
    // One past the largest side is refused, even when the other side is 1.
    EXPECT_THROW(RenderTexture::GetTemporary(Texture::MaxSide + 1, 1), std::invalid_argument);
}

TEST_F(RenderTextureTest, EachDeviceHasItsOwnPoolAndActiveTexture) {
    auto texture = RenderTexture::GetTemporary(4, 4);
    RenderTexture::SetActive(texture);
    {
        // Lives only in this block, so that its destructor runs while it is still the current
        // device.
        GraphicsDevice other;
        GraphicsDevice::SetCurrent(&other);
        EXPECT_EQ(RenderTexture::Active(), nullptr);
        EXPECT_EQ(other.TexturePool().LiveCount(), 0u);
    }
    // The other device cleared itself as current when it went: the process-wide one is current now.
    EXPECT_NE(&GraphicsDevice::Current(), &_device);
    // The active texture is stored with the device, so making this device current again brings it
    // back.
    GraphicsDevice::SetCurrent(&_device);
    EXPECT_EQ(RenderTexture::Active(), texture);
}

// A 4 x 2 image whose pixel (x, y) holds red x * 50 and green y * 100, counted from the bottom-left.
Texture2D Numbered() {
    Texture2D texture(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) texture.SetPixel(x, y, {x * 50 / 255.0f, y * 100 / 255.0f, 0, 1});
    return texture;
}

TEST_F(RenderTextureTest, PixelCoordinatesCountFromTheBottomLeftWhileFilesStoreTheTopRowFirst) {
    Texture2D texture = Numbered();
    // Row 0 in memory is the top row, y = 1, so the first pixel has red 0 and green 100.
    EXPECT_EQ(texture.Pixels()[0], 0) << "the file's first pixel is the top-left one";
    EXPECT_EQ(texture.Pixels()[1], 100);
    // The block starts at (1, 0) and runs row by row from the bottom: entry 0 is pixel (1, 0) with
    // red 50, and entry 3 is pixel (2, 1) with red 100 and green 100.
    std::vector<Color> block = texture.GetPixels(1, 0, 2, 2);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(Color::ToByte(block[0].r), 50);
    EXPECT_EQ(Color::ToByte(block[3].r), 100);
    EXPECT_EQ(Color::ToByte(block[3].g), 100);
    Texture2D copy(2, 2);
    copy.SetPixels(block);
    EXPECT_EQ(copy.GetPixel(1, 1), block[3]);
    // Columns 3 and 4 are asked for, but the last one is 3. The next line passes three colours for
    // four pixels.
    EXPECT_THROW(texture.GetPixels(3, 0, 2, 1), std::out_of_range);
    EXPECT_THROW(copy.SetPixels(std::vector<Color>(3)), std::invalid_argument);

    Texture2D loaded(1, 1);
    // Loading replaces the 1 x 1 size with that of the image. PNG is lossless, so the pixels must
    // match exactly.
    ASSERT_TRUE(loaded.LoadImage(texture.EncodeToPNG()));
    EXPECT_EQ(loaded.GetPixels(), texture.GetPixels());
}

TEST_F(RenderTextureTest, ReinitializeDropsTheContentAndKeepsTheFormatAsState) {
    Texture2D texture(8, 8, TextureFormat::PVRTC_RGBA4);
    EXPECT_EQ(TextureFormatName(texture.Format()), "PVRTC_RGBA4");
    EXPECT_TRUE(IsCompressed(texture.Format()));
    EXPECT_FALSE(IsCompressed(TextureFormat::RGBA32));
    // The compressed format is only a label here: single pixels can still be written and read.
    texture.SetPixel(0, 0, Color::White());
    ASSERT_TRUE(texture.Reinitialize(4, 2));
    EXPECT_EQ(texture.Width(), 4);
    EXPECT_EQ(texture.Format(), TextureFormat::PVRTC_RGBA4);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::Clear());
    // A side of 0 is refused through the return value, not an exception, and the old size stays.
    EXPECT_FALSE(texture.Resize(0, 2));
    EXPECT_EQ(texture.Width(), 4);
    texture.Apply();
    EXPECT_EQ(texture.ApplyCount(), 1);
}

TEST_F(RenderTextureTest, ABlitCopiesIntoTheTargetAndReadPixelsTakesARectangleBack) {
    Texture2D source = Numbered();
    auto target = RenderTexture::GetTemporary(4, 2);
    // Cleared first, so the check below proves that the blit itself set the active texture.
    RenderTexture::SetActive(nullptr);
    Graphics::Blit(source, target);
    EXPECT_EQ(RenderTexture::Active(), target) << "a blit leaves its target active";
    EXPECT_TRUE(target->IsCreated());

    Texture2D part(2, 1);
    // The rectangle is x 2, y 1, width 2, height 1, so it takes pixels (2, 1) and (3, 1) into the
    // bottom-left of the part.
    ASSERT_TRUE(part.ReadPixels(Rect(2, 1, 2, 1), 0, 0));
    EXPECT_EQ(part.GetPixel(0, 0), source.GetPixel(2, 1));
    EXPECT_EQ(part.GetPixel(1, 0), source.GetPixel(3, 1));

    // A blit into another size scales by the nearest pixel.
    auto wide = RenderTexture::GetTemporary(8, 2);
    Graphics::Blit(source, wide);
    // Column 7 of 8 falls on source column 7 * 4 / 8 = 3.
    EXPECT_EQ(wide->GetPixel(7, 0), source.GetPixel(3, 0));

    LogCapture log;
    Texture2D small(1, 1);
    // Reads from the wide texture, which the last blit left active. Columns 6 to 9 are asked for,
    // the source ends at 7 and the destination holds one pixel, so column 6 is copied, the rest is
    // dropped with a warning, and the call still succeeds.
    EXPECT_TRUE(small.ReadPixels(Rect(6, 0, 4, 1), 0, 0));
    EXPECT_EQ(small.GetPixel(0, 0), wide->GetPixel(6, 0));
    EXPECT_TRUE(log.Contains("was left out", LogLevel::Warning));
    RenderTexture::SetActive(nullptr);
    // With no active texture there is nothing to read from, so the call reports failure.
    EXPECT_FALSE(small.ReadPixels(Rect(0, 0, 1, 1), 0, 0));
    // Frees the contents but does not return the texture to the pool; reading it afterwards gives
    // transparent black.
    target->Release();
    EXPECT_FALSE(target->IsCreated());
    EXPECT_EQ(target->GetPixel(0, 0), Color::Clear());
}

}  // namespace

// A clear is kept as a colour until the pixels are read, so that a texture drawn every frame and never read costs
// no pixel writes; what a reader sees is the same as if each clear had been written at once.
TEST_F(RenderTextureTest, AClearIsSeenByEveryReaderAndTheLastOneWins) {
    auto target = RenderTexture::GetTemporary(8, 8);
    target->Clear(Color::Green());
    target->Clear(Color::Red());
    EXPECT_EQ(target->GetPixel(7, 7), Color::Red());
    // Both clears are counted, even though the first one's colour is never seen.
    EXPECT_EQ(target->DrawCount(), 2);
    target->Clear(Color::Blue());
    RenderTexture::SetActive(target);
    Texture2D copy(8, 8);
    // ReadPixels is a second way to the pixels, apart from GetPixel, and must also see the clear
    // that is still pending.
    copy.ReadPixels({0, 0, 8, 8}, 0, 0);
    EXPECT_EQ(copy.GetPixel(3, 3), Color::Blue());
    // Released, its pixels are transparent black again, also after a pending clear.
    target->Clear(Color::Green());
    // The pending green must be dropped with the contents; if it were kept, the next read would
    // bring it back.
    target->Release();
    EXPECT_EQ(target->GetPixel(0, 0), Color(0, 0, 0, 0));
    // The texture was made active above, so this is undone before it goes back to the pool.
    RenderTexture::SetActive(nullptr);
    RenderTexture::ReleaseTemporary(target);
}

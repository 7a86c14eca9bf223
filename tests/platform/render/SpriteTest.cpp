/*
 * Checks how sprites are cut from textures and how a library loads them by name. A sprite is made
 * only when its rectangle fits the texture; otherwise the result is null and an error is logged.
 * The library test writes an image and two descriptions to a temporary folder, then loads them by
 * names without extensions. Repeated loads share one sprite, and sprites from the same image share
 * one texture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "tests/support/TemporaryFolder.h"

using namespace platform;
using platform::testing::TemporaryFolder;

namespace {

TEST(Sprite, ARectangleMustLieInsideItsTexture) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    struct Case {
        Rect rect;
        bool made;
    };
    // The third case ends at 40 + 32 = 72, beyond the width of 64. The last exceeds the width by
    // only 0.0002 and is accepted, so the bounds check has a small tolerance for rounding.
    const Case cases[] = {
        {{0, 0, 64, 32}, true}, {{16, 8, 32, 16}, true}, {{40, 0, 32, 32}, false},
        {{0, 0, 0, 10}, false}, {{-1, 0, 8, 8}, false},  {{0, 0, 64.0002f, 32}, true},
    };
    LogCapture log;
    for (const Case& c : cases) {
        auto sprite = Sprite::Create(texture, c.rect);
        EXPECT_EQ(sprite != nullptr, c.made) << c.rect.x << " " << c.rect.width;
    }
    EXPECT_EQ(log.Count("does not lie inside", LogLevel::Error), 3u);
    auto sprite = Sprite::Create(texture, {16, 8, 32, 16}, {0, 1});
    // The pivot is given as a fraction and reported in pixels of the rectangle: (0, 1) times 32 x
    // 16 is (0, 16). Size is in world units, here 100 pixels each, so 32 pixels become 0.32.
    EXPECT_EQ(sprite->Pivot(), glm::vec2(0, 16));
    EXPECT_EQ(sprite->Size(), glm::vec2(0.32f, 0.16f));
    EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
}

TEST(Sprite, TheLibraryReadsSpritesFromImagesOrDescriptionsOnce) {
    TemporaryFolder folder;
    // An output stream does not create missing folders, so these must exist before the files are
    // written.
    std::filesystem::create_directories(folder / "sprites" / "ui");
    Texture2D image(20, 10);
    image.SetPixel(0, 0, Color::Red());
    std::vector<uint8_t> png = image.EncodeToPNG();
    // The temporary stream closes at the end of the statement, so the complete file is on disk
    // before the library reads it.
    std::ofstream(folder / "sprites" / "ui" / "atlas.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(folder / "sprites" / "skill_button.json")
        << R"({"texture": "ui/atlas.png", "rect": [0, 0, 10, 10], "pivot": [0.5, 0]})";
    // The rectangle is 30 wide on an image 20 wide, so the description parses but the sprite is
    // refused.
    std::ofstream(folder / "sprites" / "too_big.json") << R"({"texture": "ui/atlas.png", "rect": [0, 0, 30, 10]})";
    SpriteLibrary library{ContentFolder(folder.Path())};

    auto button = library.Load("skill_button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), "skill_button");
    EXPECT_EQ(button->GetRect(), Rect(0, 0, 10, 10));
    EXPECT_EQ(button->NormalizedPivot(), glm::vec2(0.5f, 0));
    EXPECT_EQ(button->GetTexture()->GetPixel(0, 0), Color::Red());
    // Equal pointers show that the second load returned the existing sprite and did not build
    // another.
    EXPECT_EQ(library.Load("skill_button"), button);
    auto whole = library.Load("ui/atlas");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetRect(), Rect(0, 0, 20, 10));
    EXPECT_EQ(whole->GetTexture(), button->GetTexture()) << "one texture for both";

    LogCapture log;
    EXPECT_EQ(library.Load("too_big"), nullptr);
    EXPECT_EQ(library.Load("missing"), nullptr);
    EXPECT_EQ(library.Load("../outside"), nullptr);
    EXPECT_TRUE(log.Contains("does not lie inside", LogLevel::Error));
    EXPECT_TRUE(log.Contains("sprite 'missing'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("sprite '../outside'", LogLevel::Error));
}

}  // namespace

/*
 * Checks that asset names in a template's JSON become live sprites, materials and textures, and
 * turn back into the same names when the fields are saved. The fixture writes a small image, a
 * sprite and a material into a temporary content folder and makes its own libraries the current
 * ones. Each test hands component JSON to Instantiate, which writes a template, builds a new
 * content library over the folder and creates the object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderFields.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/RawImage.h"
#include "tests/platform/ui/UiSupport.h"

using namespace platform;

namespace {

// Widget templates name their sprites, materials and textures by the libraries' names, as cells and popups do.
class UiAssetFieldsTest : public uitest::UiFixture {
protected:
    UiAssetFieldsTest() {
        Texture2D avatar(4, 2);
        // This marker pixel lies outside the sprite's 2 x 2 rect, so finding it later shows that
        // the texture holds the whole image.
        avatar.SetPixel(3, 1, Color::Red());
        const std::vector<uint8_t> png = avatar.EncodeToPNG();
        std::filesystem::create_directories(Root() / "sprites/ui");
        // Binary mode keeps the PNG bytes unchanged, and the temporary stream closes at the end of
        // the statement, so the file is complete before anything reads it.
        std::ofstream(Root() / "sprites/ui/avatar.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        Write("sprites/coin.json", R"({"texture": "ui/avatar.png", "rect": [0, 0, 2, 2]})");
        Write("materials/Glow.json", R"({"shader": "UI/Glow", "colors": {"_Color": [0, 1, 0]}})");
        SpriteLibrary::SetCurrent(&sprites);
        MaterialLibrary::SetCurrent(&materials);
    }
    // The libraries are members and die after this body, so the current pointers are cleared while
    // both still exist.
    ~UiAssetFieldsTest() override {
        SpriteLibrary::SetCurrent(nullptr);
        MaterialLibrary::SetCurrent(nullptr);
    }

    std::filesystem::path Root() const { return folder / "content"; }
    void Write(const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((Root() / relative).parent_path());
        std::ofstream(Root() / relative) << text;
    }
    // The argument must be a JSON array, since it is pasted into the template as text. Each call
    // overwrites the same cell.json, and the new ContentLibrary keeps a later call from getting
    // what an earlier one read.
    SceneObject& Instantiate(const std::string& components) {
        Write("templates/cell.json", R"({"name": "Cell", "components": )" + components + "}");
        library = std::make_unique<ContentLibrary>(ContentFolder(Root()));
        return library->Instantiate("cell");
    }

    // Members are built before the constructor body runs, so the folder is created here, ahead of
    // ContentFolder. The declaration order matters too: content must stay above the two libraries
    // that take it.
    ContentFolder content{[this] {
        std::filesystem::create_directories(folder / "content");
        return folder / "content";
    }()};
    SpriteLibrary sprites{content};
    MaterialLibrary materials{content};
    std::unique_ptr<ContentLibrary> library;
};

}  // namespace

TEST_F(UiAssetFieldsTest, ImagesAndRawImagesTakeTheirAssetsFromATemplateAndSaveTheNamesBack) {
    SceneObject& cell = Instantiate(R"([
        {"type": "Image", "fields": {"sprite": "coin", "material": "Glow", "color": [1, 1, 1, 0.5]}},
        {"type": "RawImage", "fields": {"texture": "ui/avatar", "uvRect": [0.25, 0, 0.5, 1], "material": null}}])");

    auto* image = cell.GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite(), sprites.Load("coin"));
    EXPECT_EQ(image->GetSprite()->GetRect(), Rect(0, 0, 2, 2));
    ASSERT_NE(image->GetMaterial(), nullptr);
    EXPECT_EQ(image->GetMaterial()->ShaderName(), "UI/Glow");
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);

    auto* raw = cell.GetComponent<RawImage>();
    ASSERT_NE(raw->GetTexture(), nullptr);
    // The sprite file says ui/avatar.png and the field says ui/avatar, yet both must reach one
    // texture object.
    EXPECT_EQ(raw->GetTexture(), image->GetSprite()->GetTexture()) << "one image file, loaded once";
    EXPECT_EQ(raw->GetTexture()->GetPixel(3, 1), Color::Red());
    EXPECT_EQ(raw->UvRect(), Rect(0.25f, 0, 0.5f, 1));
    EXPECT_EQ(raw->GetMaterial(), nullptr);

    auto savedImage = TypeOf<Image>().SaveFields(image);
    EXPECT_EQ((*savedImage)["sprite"].AsString(), "coin");
    EXPECT_EQ((*savedImage)["material"].AsString(), "Glow");
    auto savedRaw = TypeOf<RawImage>().SaveFields(raw);
    EXPECT_EQ((*savedRaw)["texture"].AsString(), "ui/avatar");
    EXPECT_FLOAT_EQ((*savedRaw)["uvRect"][2].AsFloat(), 0.5f);
}

TEST_F(UiAssetFieldsTest, AnAssetTheLibrariesLackFailsTheTemplateNamingIt) {
    struct Case {
        const char* components;
        const char* fault;
    };
    // Three cases name an asset the folder lacks; the last gives a rectangle three numbers where
    // four are needed.
    const Case cases[] = {
        {R"([{"type": "Image", "fields": {"sprite": "ghost"}}])", "there is no sprite 'ghost'"},
        {R"([{"type": "Image", "fields": {"material": "Nope"}}])", "there is no material 'Nope'"},
        {R"([{"type": "RawImage", "fields": {"texture": "ui/missing"}}])", "there is no texture 'ui/missing'"},
        {R"([{"type": "RawImage", "fields": {"uvRect": [0, 0, 1]}}])", "a rectangle [x, y, width, height]"},
    };
    for (const Case& c : cases) {
        try {
            Instantiate(c.components);
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.components;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

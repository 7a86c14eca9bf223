/*
 * Checks a colour palette that pairs material names with materials and keeps presets, each giving
 * colours by name to paint onto those materials. The fixture registers three materials and holds
 * its own pointers to them, so a test acts on the palette and then reads the colour back from the
 * shared `Material`. `selectedSave` is an index into the presets, and validation, applying,
 * duplicating and deleting all depend on it or move it. The last test loads a palette from JSON,
 * where materials are given by name and resolved through the current `MaterialLibrary`.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/colorpalette/ColorPaletteScriptable.h"
#include "platform/content/ContentLibrary.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "tests/support/TemporaryFolder.h"

using Orvane::Tools::UI::ColorPalette::ColorPaletteSave;
using Orvane::Tools::UI::ColorPalette::ColorPaletteScriptable;
using platform::Color;
using platform::Material;

namespace {

// Neither colour is white or black, so a painted preset can be told from the white fallback and
// from the black that a test paints first.
constexpr Color kGold{1.0f, 0.8f, 0.0f, 1.0f};
constexpr Color kNavy{0.0f, 0.0f, 0.5f, 1.0f};

// A palette of three materials: "Cell", "Frame" and "Badge".
class ColorPaletteTest : public ::testing::Test {
protected:
    // Fills both lists in the same order, so an index into `materials` is also the palette's
    // index: 0 is Cell, 1 is Frame, 2 is Badge.
    ColorPaletteTest() {
        for (const char* name : {"Cell", "Frame", "Badge"}) {
            auto material = std::make_shared<Material>("UI/Default", name);
            materials.push_back(material);
            palette.AddMaterial(name, material);
        }
    }
    // Reads the fixture's own pointer and not the palette's, so it still works once a test has
    // cleared an entry inside the palette.
    Color ColourOf(size_t index) const { return materials[index]->GetMainColor(); }

    std::vector<std::shared_ptr<Material>> materials;
    ColorPaletteScriptable palette;
};

}  // namespace

TEST_F(ColorPaletteTest, ValidationMakesAWhitePresetAndSelectsAPresetThatExists) {
    ColorPaletteScriptable fresh;
    EXPECT_EQ(fresh.selectedSave, 0);
    EXPECT_TRUE(fresh.GetSaves().empty());
    fresh.OnValidate();
    ASSERT_EQ(fresh.GetSaves().size(), 1u);
    EXPECT_EQ(fresh.GetSaves()[0].name, "White");

    palette.CreateSave("Gold", kGold);
    // With a single preset only index 0 is valid. Validation must replace the 5 and also repaint,
    // which is why the colour of Frame is checked along with the index.
    palette.selectedSave = 5;
    palette.OnValidate();
    EXPECT_EQ(palette.selectedSave, 0) << "preset 0 applied, which selects it";
    EXPECT_EQ(ColourOf(1), kGold);

    ColorPaletteScriptable empty;
    // On a palette without presets this getter creates the white one first, so the result is not
    // null. Once presets exist, a wrong selection does give null, as
    // `PositionsOutOfRangeChangeNothing` shows.
    ColorPaletteSave* current = empty.GetCurrentSave();
    ASSERT_NE(current, nullptr) << "made by the validation hook";
    EXPECT_EQ(current->name, "White");
}

TEST_F(ColorPaletteTest, APresetPaintsEveryMaterialAndWhiteWhereItLacksTheName) {
    // The third argument limits the preset to the names given, so Night has no entry for Frame.
    // Gold, created without it, covers all three names.
    palette.CreateSave("Night", kNavy, std::vector<std::string>{"Cell", "Badge"});
    palette.CreateSave("Gold", kGold);
    // Starting from black makes the white expected on Frame a result of applying the preset and
    // not a colour the material already had.
    for (const auto& material : materials) material->SetMainColor(Color::Black());

    EXPECT_TRUE(palette.ApplySave(0));
    EXPECT_EQ(palette.selectedSave, 0);
    EXPECT_EQ(ColourOf(0), kNavy);
    EXPECT_EQ(ColourOf(1), Color::White()) << "the preset lacks Frame";
    EXPECT_EQ(ColourOf(2), kNavy);

    EXPECT_TRUE(palette.ApplySave(std::string("Gold")));
    EXPECT_EQ(ColourOf(1), kGold);
    EXPECT_EQ(palette.selectedSave, 0) << "by name it applies without selecting";
    EXPECT_FALSE(palette.ApplySave(std::string("Nope")));

    // A palette entry without its material is named in the log and skipped.
    palette.materials[1] = nullptr;
    // The capture has to exist before the call whose message it must hold. Preset 0, Night, is
    // still selected, because applying Gold by name left the selection alone, so Cell goes from
    // gold back to navy although Frame is skipped.
    platform::LogCapture log;
    EXPECT_TRUE(palette.ApplyCurrentSave());
    EXPECT_TRUE(log.Contains("Color Palette: Material `Frame` is null, can't apply color."));
    EXPECT_EQ(ColourOf(0), kNavy);
}

TEST_F(ColorPaletteTest, MaterialsAreAddedAndRemovedInEveryPreset) {
    palette.CreateSave("Gold", kGold);
    EXPECT_FALSE(palette.AddMaterial("Frame")) << "an existing name";
    EXPECT_EQ(palette.GetMaterialNames().size(), 3u);

    // A new name is also added to the presets that exist already, with white as its colour. Gold
    // now holds four colours, the last of them white for Glow.
    EXPECT_TRUE(palette.AddMaterial("Glow"));
    EXPECT_EQ(palette.GetMaterial("Glow"), nullptr) << "added without a material";
    EXPECT_EQ(palette.GetSaves()[0].ColorOf("Glow"), Color::White());

    EXPECT_TRUE(palette.RemoveMaterial("Frame"));
    EXPECT_FALSE(palette.RemoveMaterial("Frame"));
    // Removing index 1 shifts names, materials and preset colours together. Badge moves from 2 to
    // 1 and must keep its own material, and the preset drops from four colours to three.
    EXPECT_EQ(palette.GetMaterialNames(), (std::vector<std::string>{"Cell", "Badge", "Glow"}));
    EXPECT_EQ(palette.GetMaterial("Badge"), materials[2]) << "the materials moved with their names";
    EXPECT_EQ(palette.GetMaterial(1), materials[2]);
    EXPECT_FALSE(palette.GetSaves()[0].ColorOf("Frame").has_value());
    EXPECT_EQ(palette.GetSaves()[0].materialColors.size(), 3u);
}

TEST_F(ColorPaletteTest, PresetsAreDuplicatedAndDeleted) {
    palette.CreateSave("Gold", kGold);
    // The copy is put after the original and becomes the selected preset, so the edit below
    // through `GetCurrentSave` reaches the copy at index 1.
    EXPECT_TRUE(palette.DuplicateCurrentSave("Gold copy"));
    EXPECT_EQ(palette.selectedSave, 1);
    palette.GetCurrentSave()->materialColors[0] = kNavy;
    EXPECT_EQ(palette.GetSaves()[0].materialColors[0], kGold) << "a copy, not the same lists";
    EXPECT_EQ(palette.GetSaves()[1].name, "Gold copy");

    // The deleted preset was the last one, at index 1, so the selection has to move back to 0 to
    // stay within the list.
    EXPECT_TRUE(palette.DeleteCurrentSave());
    EXPECT_EQ(palette.selectedSave, 0);
    ASSERT_EQ(palette.GetSaves().size(), 1u);
    EXPECT_EQ(palette.GetSaves()[0].name, "Gold");

    // A preset used on its own follows the same rules as the palette: a duplicate name is refused,
    // a new one is white, and a second removal returns false. The names go from A, to A and B, to
    // B alone, which the clone keeps.
    ColorPaletteSave save("Solo", kNavy, {"A"});
    EXPECT_FALSE(save.AddMaterial("A"));
    EXPECT_TRUE(save.AddMaterial("B"));
    EXPECT_EQ(save.ColorOf("B"), Color::White());
    EXPECT_TRUE(save.RemoveMaterial("A"));
    EXPECT_FALSE(save.RemoveMaterial("A"));
    EXPECT_EQ(save.Clone("Copy").materialNames, std::vector<std::string>{"B"});
}

TEST_F(ColorPaletteTest, PositionsOutOfRangeChangeNothing) {
    // Authored data may hold fewer materials than names, and no presets at all.
    ColorPaletteScriptable authored;
    // Setting the fields directly skips `AddMaterial`, which would keep the two lists in step.
    // Here three names share one material.
    authored.materialNames = {"Cell", "Frame", "Badge"};
    authored.materials = {materials[0]};
    EXPECT_FALSE(authored.DeleteCurrentSave()) << "no presets";
    EXPECT_FALSE(authored.DuplicateCurrentSave("copy"));
    EXPECT_FALSE(authored.ApplyCurrentSave());
    EXPECT_FALSE(authored.ApplySave(0));
    EXPECT_FALSE(authored.ApplySave(-1));
    // Index 2 is a valid name but lies past the one-element material list. The lookup must check
    // the length of the list it reads, and answers null for that as well as for -1.
    EXPECT_EQ(authored.GetMaterial(2), nullptr);
    EXPECT_EQ(authored.GetMaterial("Badge"), nullptr);
    EXPECT_EQ(authored.GetMaterial(-1), nullptr);

    // Removing a name whose material is missing still removes the name.
    EXPECT_TRUE(authored.RemoveMaterial("Badge"));
    EXPECT_EQ(authored.materialNames, (std::vector<std::string>{"Cell", "Frame"}));
    EXPECT_EQ(authored.materials.size(), 1u);
    // And adding one lines it up with its name.
    auto glow = std::make_shared<Material>("UI/Glow", "Glow");
    // Glow becomes name 2 while only material 0 exists, so the gap at index 1 has to be filled
    // with null first. Otherwise the new material would land on Frame.
    EXPECT_TRUE(authored.AddMaterial("Glow", glow));
    EXPECT_EQ(authored.GetMaterial("Glow"), glow);
    EXPECT_EQ(authored.GetMaterial("Frame"), nullptr);

    authored.CreateSave("Gold", kGold);
    EXPECT_FALSE(authored.ApplySave(1));
    // Only index 0 exists now, so 3 selects nothing. Applying and deleting refuse it instead of
    // falling back to a preset the user did not select, and the list keeps its one entry.
    authored.selectedSave = 3;
    EXPECT_FALSE(authored.ApplyCurrentSave());
    EXPECT_FALSE(authored.DeleteCurrentSave());
    EXPECT_EQ(authored.GetCurrentSave(), nullptr) << "presets exist, the selection is none of them";
    EXPECT_EQ(authored.GetSaves().size(), 1u);
}

TEST(ColorPaletteFileTest, APaletteIsReadFromItsSettingsFileWithMaterialsByName) {
    platform::testing::TemporaryFolder folder;
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it.
    auto write = [&](const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative) << text;
    };
    write("materials/CellBg.json", R"({"shader": "UI/Default"})");
    write("resources/Palettes/Shop.json", R"({"type": "ColorPaletteScriptable", "fields": {
        "selectedSave": 1, "materialNames": ["CellBg", "Missing"], "materials": ["CellBg"],
        "saves": [{"name": "Day", "materialNames": ["CellBg"], "materialColors": [[1, 1, 0]]},
                  {"name": "Night", "materialNames": ["CellBg", "Missing"], "materialColors": [[0, 0, 0.5]]}]}})");
    // The palette file gives its materials as names, so the material library is made current
    // before the palette is loaded.
    platform::ContentFolder content(folder.Path());
    platform::MaterialLibrary materials(content);
    platform::MaterialLibrary::SetCurrent(&materials);
    platform::ContentLibrary library(content);
    auto palette = library.Load<ColorPaletteScriptable>("Palettes/Shop");
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->GetSaves().size(), 2u);
    // Compares pointers: the palette must hold the library's own instance, or painting through the
    // palette would not show in the material read back below.
    EXPECT_EQ(palette->GetMaterial("CellBg"), materials.Load("CellBg"));
    platform::LogCapture log;
    EXPECT_TRUE(palette->ApplyCurrentSave());
    // `selectedSave` is 1, the second preset, so Night is applied. Its colour has three numbers in
    // the file, and the alpha comes out as 1.
    EXPECT_EQ(materials.Load("CellBg")->GetMainColor(), Color(0, 0, 0.5f, 1));
    EXPECT_TRUE(log.Contains("Material `Missing` is null"));
    // The library is a local of this test, so the global pointer to it is cleared before it goes
    // out of scope.
    platform::MaterialLibrary::SetCurrent(nullptr);
}

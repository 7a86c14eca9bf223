// A scripted visit to the skin shop, end to end: the menu's shop button opens it, a rewarded skin is picked and
// unlocked with the unlock button's advert, the script pages on, switches to the trails, looks at a locked trail
// and closes the shop. The store keeps the bought skin as the selection and leaves the look at the trail out.
// A second visit tries a town skin on for an advert: it is worn and kept as tried on, not bought.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/KeyValueStore.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StoredValue.h"
#include "tests/support/TemporaryFolder.h"

using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::StoredValue;
using platform::testing::TemporaryFolder;

TEST(ShopScenario, AScriptOpensTheShopBuysASkinAndLooksAtATrail) {
    TemporaryFolder data;
    const std::filesystem::path script = data / "shop.json";
    const std::string skins = "ShopCanvas/Skins Scrollview/Viewport/Pages/Skins/Sections/Cells/";
    std::ofstream(script) << R"([{"t": 9, "type": "click", "path": "UI/Menu/ShopButton"},
        {"t": 10, "type": "click", "path": ")"
                          << skins << R"(skin_red"},
        {"t": 11, "type": "click", "path": "ShopCanvas/Unlock/Video"},
        {"t": 13.5, "type": "click", "path": "ShopCanvas/NextPage"},
        {"t": 14, "type": "click", "path": "ShopCanvas/Skins Scrollview/Tabs/Holder/Trails Tab"},
        {"t": 14.5, "type": "click", "path": "ShopCanvas/Trails Scrollview/Viewport/Pages/Trails/Sections/Cells/trail_fire"},
        {"t": 15, "type": "click", "path": "ShopCanvas/Close"}])";
    // From stage 3 on the menu offers the shop; the menu shows once the splash and the loading scene are over (8 s).
    const ProgramResult run =
        RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--seed", "1", "--stage", "3",
                                     "--keep-progress", "--input", script.string(), "--seconds", "17"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("race 1 starts"), std::string::npos) << "a click in the shop starts no race\n" << run.out;

    EXPECT_EQ(StoredValue(data, "OrvaneShopItemUnlocked-skin_red"), "true");
    EXPECT_EQ(StoredValue(data, "OrvaneShopSelectedItem-skins"), "\"skin_red\"") << "the bought skin is worn next time";
    EXPECT_EQ(StoredValue(data, "UVOShopSelectedUnlockedItem-skins"), "\"skin_red\"");
    EXPECT_EQ(StoredValue(data, "OrvaneShopItemUnlocked-trail_fire"), "") << "only looked at";
    EXPECT_EQ(StoredValue(data, "OrvaneShopSelectedItem-trails"), "\"trail_default\"");
}

TEST(ShopScenario, AScriptTriesATownSkinOnForAnAdvertWithoutBuyingIt) {
    TemporaryFolder data;
    const std::filesystem::path script = data / "tryon.json";
    std::ofstream(script) << R"([{"t": 9, "type": "click", "path": "UI/Menu/ShopButton"},
        {"t": 10, "type": "click", "path": "ShopCanvas/Skins Scrollview/Viewport/Pages/Skins/Sections/Towns/skin_newyork"},
        {"t": 11, "type": "click", "path": "ShopCanvas/Trial/Button"},
        {"t": 14, "type": "click", "path": "ShopCanvas/Close"}])";
    const ProgramResult run =
        RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--seed", "1", "--stage", "3",
                                     "--keep-progress", "--input", script.string(), "--seconds", "16"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;

    EXPECT_EQ(StoredValue(data, "UVOShopItemPreview-skin_newyork"), "true");
    EXPECT_EQ(StoredValue(data, "OrvaneShopSelectedItem-skins"), "\"skin_newyork\"") << "worn while tried on";
    EXPECT_EQ(StoredValue(data, "OrvaneShopItemUnlocked-skin_newyork"), "") << "tried on, not bought";
    EXPECT_EQ(StoredValue(data, "UVOShopSelectedUnlockedItem-skins"), "\"skin_default\"")
        << "the owned skin comes back when the try-on ends";
    platform::KeyValueStore store(data / "store.db");
    EXPECT_FALSE(store.GetString("TrialItem_skin_newyork").empty()) << "the try-on's end is kept across restarts";
}

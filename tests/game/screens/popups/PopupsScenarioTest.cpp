// The redeem codes and the random unlock end to end, through `skydash play`: a race in which the runner touches the
// egg uncovers one character of a hidden code at the return to the menu; a code typed on the keypad through an input
// script wins its item; a scripted random unlock for coins pays and unlocks the category's coin skin.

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

namespace {

ProgramResult Play(const TemporaryFolder& data, std::initializer_list<std::string> more) {
    std::vector<std::string> arguments = {"play",    "--data-dir", data.Path().string(),
                                          "--stage", "3",          "--keep-progress"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunProgram(SkydashBinary(), arguments);
}

}  // namespace

TEST(PopupsScenario, ARaceThatTouchesTheEggUncoversOneCharacterOfTheCode) {
    TemporaryFolder data;
    // With this seed the runner runs over the egg hidden on the stage's track.
    const ProgramResult run = Play(data, {"--seed", "3", "--races", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    platform::KeyValueStore store(data / "store.db");
    EXPECT_FALSE(store.GetString("UnlockingEgg").empty()) << run.out;
    int uncovered = 0;
    for (int i = 0; i < 6; ++i) uncovered += store.GetInt("EggUnlockNumbers_" + std::to_string(i)) == 1 ? 1 : 0;
    EXPECT_EQ(uncovered, 1);
}

TEST(PopupsScenario, ACodeTypedOnTheKeypadWinsItsItem) {
    TemporaryFolder data;
    const std::filesystem::path script = data / "code.json";
    const std::string keys = "RedeemCodes/InputCodeWindow/Numbers/";
    std::ofstream out(script);
    out << R"([{"t": 9, "type": "click", "path": "UI/Menu/EggButton/OpenKeypad"})";
    double t = 9.2;
    for (const char digit : std::string("428615")) {
        out << R"(, {"t": )" << t << R"(, "type": "click", "path": ")" << keys << digit << R"("})";
        t += 0.1;
    }
    out << R"(, {"t": 10, "type": "click", "path": "RedeemCodes/InputCodeWindow/BtnRedeem"},
        {"t": 11, "type": "click", "path": "RedeemCodes/RedeemSkin/Close"}])";
    out.close();
    const ProgramResult run = Play(data, {"--seed", "1", "--input", script.string(), "--seconds", "12"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;
    EXPECT_EQ(StoredValue(data, "OrvaneShopItemUnlocked-skin_panda"), "true");
    EXPECT_EQ(StoredValue(data, "OrvaneShopSelectedItem-skins"), "\"skin_panda\"") << "closing the popup selects it";
}

TEST(PopupsScenario, ARandomUnlockForCoinsPaysAndUnlocksTheCoinSkin) {
    TemporaryFolder data;
    {
        platform::KeyValueStore store(data / "store.db");
        store.SetString("SaveCurrentCoins", R"({"data":[{"value":1000}],"lifetime":-1,"date":1782892800000})");
        store.Commit();
    }
    const std::filesystem::path script = data / "coins.json";
    std::ofstream(script) << R"([{"t": 9, "type": "click", "path": "UI/Menu/ShopButton"},
        {"t": 10, "type": "click", "path": "ShopCanvas/RandomUnlock/Coins/Button"},
        {"t": 10.2, "type": "click", "path": "ShopCanvas/Close"},
        {"t": 11, "type": "click", "path": "ShopCanvas/Close"}])";
    const ProgramResult run = Play(data, {"--seed", "1", "--input", script.string(), "--seconds", "12"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;
    EXPECT_EQ(StoredValue(data, "SaveCurrentCoins"), "700");
    EXPECT_EQ(StoredValue(data, "OrvaneShopItemUnlocked-skin_gold"), "true");
    EXPECT_EQ(StoredValue(data, "OrvaneShopSelectedItem-skins"), "\"skin_gold\"");
}

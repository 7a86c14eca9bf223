/*
 * Drives the debug canvas of a loaded game world and checks what its buttons change in the wallet,
 * the shop and the race. The fixture's constructor brings the world to the point where the canvas
 * is there, and the tests then reach its buttons by scene path through Click.
 */
#include "devtools/debug/DebugMode.h"

#include <gtest/gtest.h>

#include "devtools/debug/DebugBuild.h"
#include "game/race/director/PlayerController.h"
#include "game/screens/shop/ShopController.h"
#include "tests/game/screens/ScreensSupport.h"

namespace {

using Orvane::DevTools::Debug::DebugBuild;
using Orvane::DevTools::Debug::DebugMode;

// The game scene of the developer program: the debug canvas comes at the end of the scene's first frame.
class DebugModeTest : public ::testing::Test {
protected:
    DebugModeTest() {
        // The debug build is installed before the load, and the single frame is what brings the
        // canvas up: without it the clicks below would find no button.
        DebugBuild::Install(world.host());
        world.Load(1);
        world.host().StepFrames(1);
    }

    screenstest::GameWorld world;
};

TEST_F(DebugModeTest, TheCanvasComesOnceWithTheGameScene) {
    EXPECT_EQ(world.host().Scenes().FindObjectsOfType<DebugMode>(true).size(), 1u);
    // If a canvas were added on each frame, three more frames would raise the count from 1 to 4.
    world.host().StepFrames(3);
    EXPECT_EQ(world.host().Scenes().FindObjectsOfType<DebugMode>(true).size(), 1u);
}

TEST_F(DebugModeTest, CoinButtonsAddTwoThousandThenEmptyTheWallet) {
    const int32_t before = world.Coins();
    ASSERT_TRUE(world.Click("DebugCanvas/AddCoins"));
    EXPECT_EQ(world.Coins(), before + DebugMode::kAddedCoins);
    // The reset follows the add, so the zero cannot come from a wallet that was empty all along.
    ASSERT_TRUE(world.Click("DebugCanvas/ResetCoins"));
    EXPECT_EQ(world.Coins(), 0);
}

TEST_F(DebugModeTest, EnemyWinUnlocksEveryShopItem) {
    ASSERT_TRUE(world.Click("DebugCanvas/EnemyWin"));
    for (const auto& item : Orvane::Vorp::Shop::ShopController::Current()->GetAllItems()) {
        EXPECT_TRUE(item->IsUnlocked()) << item->id;
    }
}

TEST_F(DebugModeTest, PlayerWinOutsideARaceDoesNothing) {
    ASSERT_TRUE(world.Click("DebugCanvas/PlayerWin"));
    // The extra frames give a win that is set late the time to show before the flag is read.
    world.host().StepFrames(5);
    EXPECT_FALSE(world.host().Scenes().FindObjectOfType<PlayerController>(true)->HasWin());
}

}  // namespace

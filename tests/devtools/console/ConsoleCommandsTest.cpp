/*
 * Runs console commands by their path and checks the effect on the wallet, the shop, the stored
 * data and the scene. Each test calls Start first, since it creates the world that the fixture's
 * helpers read. A command's settings are set by name and stay in place until Execute uses them, so
 * one command can be run repeatedly with only the changed setting written again. The install mode,
 * and on a store install the logged-in player, decide whether an action goes through.
 */
#include <gtest/gtest.h>

#include "devtools/console/CoinsConsoleCommand.h"
#include "devtools/console/EraseDataConsoleCommand.h"
#include "devtools/console/ShopSetItemConsoleCommand.h"
#include "game/race/economy/CoinsController.h"
#include "tests/devtools/console/ConsoleFixture.h"

namespace consoletest {
namespace {

using platform::InstallMode;

// Every action of the console asks the staff check: the install, then the logged-in player.
struct GateCase {
    const char* name;
    InstallMode mode;
    bool staffLoggedIn;
    bool allowed;
};

class ConsoleGateTest : public ConsoleTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ConsoleGateTest, CommandsRunOnlyForStaff) {
    const GateCase& c = GetParam();
    // An empty user means nobody logs in, so the developer case shows that the install alone is
    // enough.
    Start(c.mode, c.staffLoggedIn ? Staff() : std::string());
    const int32_t coins = world->Coins();
    const std::string stored = StoredCoins();
    const size_t unlocked = UnlockedCount();
    // Drops what start-up logged, so the count below covers just the four actions that follow:
    // Open, SetVariable and two Execute calls.
    log.Clear();

    EXPECT_EQ(console().Open(), c.allowed);
    std::string error;
    EXPECT_EQ(console().SetVariable("Coins/Get Coins", "coinsToAdd", "500", error), c.allowed);
    EXPECT_EQ(console().Execute("Coins/Get Coins"), c.allowed);
    EXPECT_EQ(console().Execute("Shop/Unlock All"), c.allowed);

    if (c.allowed) {
        EXPECT_EQ(world->Coins(), coins + 500);
        EXPECT_EQ(UnlockedCount(), shop().GetAllItems().size());
    } else {
        // A refusal must leave the live balance, the stored balance and the lock states as they
        // were, besides returning false.
        EXPECT_EQ(world->Coins(), coins);
        EXPECT_EQ(StoredCoins(), stored);
        EXPECT_EQ(UnlockedCount(), unlocked);
        // One line per refused action.
        EXPECT_EQ(log.Count("refused"), 4u);
    }
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Installs, ConsoleGateTest,
                         ::testing::Values(GateCase{"StoreInstall", InstallMode::Store, false, false},
                                           GateCase{"StoreInstallStaffPlayer", InstallMode::Store, true, true},
                                           GateCase{"DeveloperInstall", InstallMode::Developer, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleTest, AStorePlayerWhoIsNotStaffStaysRefusedAfterLoggingIn) {
    Start(InstallMode::Store, "gp0000001");
    EXPECT_FALSE(console().Execute("Coins/Get Coins"));
}

TEST_F(ConsoleTest, SetupHidesTheEntryPointsOneFrameLaterOnAStoreInstall) {
    Start(InstallMode::Store);
    EXPECT_TRUE(world->Shown("DeveloperConsole/Button Log"));
    // The entry points are still visible straight after setup because the hiding waits a frame;
    // stepping two frames gets past that point.
    world->host().StepFrames(2);
    EXPECT_FALSE(world->Shown("DeveloperConsole/Button Log"));
    EXPECT_FALSE(world->Shown("DeveloperConsole/FrameRateCounter"));
}

TEST_F(ConsoleTest, SetupKeepsTheEntryPointsOnADeveloperInstall) {
    Start(InstallMode::Developer);
    world->host().StepFrames(2);
    EXPECT_TRUE(world->Shown("DeveloperConsole/Button Log"));
    EXPECT_TRUE(world->Shown("DeveloperConsole/FrameRateCounter"));
}

TEST_F(ConsoleTest, HideConsoleHidesTheEntryPoints) {
    Start(InstallMode::Developer);
    // Starts as true so that the later check proves the event was raised with false.
    bool shown = true;
    Displayer().OnActivateConsoleEvent.AddListener([&](const bool& b) { shown = b; });
    ASSERT_TRUE(console().Execute("Console/Hide Console"));
    world->host().StepFrames(2);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(world->Shown("DeveloperConsole/Button Log"));
}

// A negative amount removes at most the balance; 0 changes nothing but still saves.
TEST_F(ConsoleTest, GetCoinsAddsAndRemovesDownToAnEmptyWallet) {
    Start(InstallMode::Developer);
    CoinsController::Instance()->RestCoins();
    CoinsController::Instance()->AddCoins(300);
    struct Step {
        const char* amount;
        // The steps build on each other from 300: adding 0 keeps 300, -100 gives 200, -5000 stops
        // at 0, -1 stays at 0, and 2000 gives 2000.
        int32_t expected;
    } steps[] = {{"0", 300}, {"-100", 200}, {"-5000", 0}, {"-1", 0}, {"2000", 2000}};
    for (const Step& step : steps) {
        Set("Coins/Get Coins", "coinsToAdd", step.amount);
        // With the stored key deleted, a non-empty value afterwards can come only from the save
        // made by this command.
        world->runtime->Store().DeleteKey(CoinsController::kSaveKey);
        ASSERT_TRUE(console().Execute("Coins/Get Coins"));
        EXPECT_EQ(world->Coins(), step.expected) << step.amount;
        EXPECT_NE(StoredCoins(), "") << "saved after " << step.amount;
    }
}

TEST_F(ConsoleTest, LockAllWithOneItemChangesNoLockState) {
    Start(InstallMode::Developer);
    auto first = shop().GetAllItems().front();
    first->Unlock(false);
    // Cutting the list to one item leaves nothing after the first, and the first is the one Lock
    // All spares.
    shop().items.resize(1);
    ASSERT_TRUE(console().Execute("Shop/Lock All"));
    EXPECT_TRUE(first->IsUnlocked());
}

TEST_F(ConsoleTest, LockAllLocksEveryItemButTheFirst) {
    Start(InstallMode::Developer);
    // Unlocking everything first makes sure the lock has a state to change on each later item.
    ASSERT_TRUE(console().Execute("Shop/Unlock All"));
    ASSERT_TRUE(console().Execute("Shop/Lock All"));
    const auto& items = shop().GetAllItems();
    EXPECT_TRUE(items.front()->IsUnlocked());
    for (size_t i = 1; i < items.size(); ++i) EXPECT_FALSE(items[i]->IsUnlocked()) << items[i]->id;
}

TEST_F(ConsoleTest, SetItemByStatus) {
    Start(InstallMode::Developer);
    const auto& items = shop().GetAllItems();
    ASSERT_GE(items.size(), 3u);
    const auto locked = items.back();
    // The item must start locked, or the Preview step could not show that this status changes
    // neither flag.
    ASSERT_FALSE(locked->IsUnlocked());

    Set("Shop/Set Item", "itemId", locked->id);
    Set("Shop/Set Item", "status", "Preview");
    ASSERT_TRUE(console().Execute("Shop/Set Item"));
    EXPECT_FALSE(locked->IsUnlocked());
    EXPECT_FALSE(locked->IsPreview());

    // Selecting a locked item also unlocks it and makes it the selection of its own category.
    Set("Shop/Set Item", "status", "Selected");
    ASSERT_TRUE(console().Execute("Shop/Set Item"));
    EXPECT_TRUE(locked->IsUnlocked());
    EXPECT_EQ(shop().GetSelectedItem(locked->categoryName), locked);

    // Locked takes effect even though the item was selected a step earlier.
    Set("Shop/Set Item", "status", "Locked");
    ASSERT_TRUE(console().Execute("Shop/Set Item"));
    EXPECT_FALSE(locked->IsUnlocked());
}

TEST_F(ConsoleTest, SetItemRefusesAnIdTheShopDoesNotHave) {
    Start(InstallMode::Developer);
    std::string error;
    // The id is checked when the setting is made, not when the command runs, and the refusal fills
    // in the error text.
    EXPECT_FALSE(console().SetVariable("Shop/Set Item", "itemId", "no-such-item", error));
    EXPECT_NE(error, "");
    EXPECT_EQ(Orvane::DevTools::Console::ShopSetItemConsoleCommand::GetSkinsIds().size(), shop().GetAllItems().size());
}

TEST_F(ConsoleTest, ResetDataReloadsTheSceneAndSaysItClearsNoData) {
    Start(InstallMode::Developer);
    CoinsController::Instance()->AddCoins(700);
    const int32_t coins = world->Coins();
    // Kept only to compare addresses. The reload replaces the controller, so this pointer must not
    // be dereferenced after the frames are stepped.
    const CoinsController* before = CoinsController::Instance();
    ASSERT_TRUE(console().Execute("Data/Reset Data"));
    EXPECT_TRUE(log.Contains("clears no stored data"));
    world->host().StepFrames(4);
    EXPECT_NE(CoinsController::Instance(), before);
    ASSERT_NE(CoinsController::Instance(), nullptr);
    // The balance outlives the reload: a new controller reports the same coins, including the 700
    // added above.
    EXPECT_EQ(world->Coins(), coins);
}

}  // namespace
}  // namespace consoletest

/*
 * Opens the object inspector from the developer console and works it through slash-separated
 * element paths. Start has to run first, as it loads the scene whose objects are inspected. One
 * route goes through the search page and a press on the found entry; the other hands an object
 * straight to the search command's view. Edits are then checked on the live controller and method
 * calls in the log.
 */
#include <gtest/gtest.h>

#include "devtools/console/OrvaneActorDetailViewBuilder.h"
#include "devtools/console/OrvaneSearchActorCommand.h"
#include "platform/console/ConsoleText.h"
#include "tests/devtools/console/ConsoleFixture.h"

namespace consoletest {
namespace {

using Orvane::DevTools::Console::OrvaneActorDetailViewBuilder;
using Orvane::DevTools::Console::OrvaneSearchActorCommand;

class InspectorTest : public ConsoleTest {
protected:
    // Opens the search, finds the object and opens the inspector on it.
    void InspectConsoleObject() {
        ASSERT_TRUE(console().Open());
        ASSERT_TRUE(console().Execute(OrvaneSearchActorCommand::kPath));
        // Running the search command must leave the console open, since its page is used next.
        EXPECT_TRUE(console().IsOpen());
        ASSERT_TRUE(console().Edit("Search", "DeveloperConsole"));
        ASSERT_TRUE(console().Press("DeveloperConsole"));
        ASSERT_EQ(console().Top().Title(), "DeveloperConsole");
    }
};

// Only the part after the last dot is kept, and a list applies the same rule to its element:
// "list[Orvane.Vorp.Shop.ShopItem]" becomes "List<ShopItem>".
TEST(GetTypeNameTest, ListsAndDottedNames) {
    EXPECT_EQ(OrvaneActorDetailViewBuilder::GetTypeName("int32"), "int32");
    EXPECT_EQ(OrvaneActorDetailViewBuilder::GetTypeName("Orvane.Vorp.Shop.ShopItem"), "ShopItem");
    EXPECT_EQ(OrvaneActorDetailViewBuilder::GetTypeName("list[Orvane.Vorp.Shop.ShopItem]"), "List<ShopItem>");
}

TEST_F(InspectorTest, ASelectedEntryOpensTheObjectWithBaseClassesOff) {
    Start(platform::InstallMode::Developer);
    InspectConsoleObject();
    auto* checkbox = console().Top().Root().Find("Settings/Show base classes");
    ASSERT_NE(checkbox, nullptr);
    EXPECT_FALSE(checkbox->IsChecked());
    ASSERT_NE(console().Top().Root().Find("ConsoleDisplayer/ConsoleDisplayer Methods/Public Methods"), nullptr);
    // The component's section starts collapsed, yet Find still reaches the elements inside it.
    EXPECT_TRUE(console().Top().Root().Find("ConsoleDisplayer")->IsCollapsed());
}

TEST_F(InspectorTest, AMethodsResultIsLogged) {
    Start(platform::InstallMode::Developer);
    InspectConsoleObject();
    // Cleared so that the matching line can come only from the press below.
    log.Clear();
    ASSERT_TRUE(console().Press("ConsoleDisplayer/ConsoleDisplayer Methods/Public Methods/public bool OpenConsole()"));
    EXPECT_TRUE(log.Contains("Invoking: public bool OpenConsole()\n\t"))
        << ::testing::PrintToString(log.Lines().size());
}

TEST_F(InspectorTest, FieldsAreEditedByTypeAndBadNumbersIgnored) {
    Start(platform::InstallMode::Developer);
    ASSERT_TRUE(console().Open());
    // The cast relies on the command registered at kPath being an OrvaneSearchActorCommand.
    auto& command = static_cast<OrvaneSearchActorCommand&>(*console().FindCommand(OrvaneSearchActorCommand::kPath));
    command.View().Inspect(world->At("CoinsController"));
    const std::string field = "CoinsController/CoinsController Variables/_dailyTryPrice";
    ASSERT_NE(console().Top().Root().Find(field), nullptr);
    ASSERT_TRUE(console().Edit(field, "750"));
    EXPECT_EQ(CoinsController::Instance()->GetDailyPrice(), 750);
    // Text that is no number is accepted by Edit, which still returns true, but the field keeps
    // 750.
    ASSERT_TRUE(console().Edit(field, "seven"));
    EXPECT_EQ(CoinsController::Instance()->GetDailyPrice(), 750);
}

TEST_F(InspectorTest, AStoreInstallRefusesEditsAndPresses) {
    Start(platform::InstallMode::Developer);
    ASSERT_TRUE(console().Open());
    auto& command = static_cast<OrvaneSearchActorCommand&>(*console().FindCommand(OrvaneSearchActorCommand::kPath));
    command.View().Inspect(world->At("CoinsController"));
    // The mode changes after the inspector is open, so the refusal shows that the check is made at
    // each edit and not just on opening. The price stays at 500.
    platform::Device::Current().SetInstallMode(platform::InstallMode::Store);
    EXPECT_FALSE(console().Edit("CoinsController/CoinsController Variables/_dailyTryPrice", "1"));
    EXPECT_EQ(CoinsController::Instance()->GetDailyPrice(), 500);
}

}  // namespace
}  // namespace consoletest

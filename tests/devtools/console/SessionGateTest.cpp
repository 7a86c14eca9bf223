// The console's gate learns the player from the backend's session: a staff player on a store install is let in
// once a session opens with that id, whoever opened it and whenever the console was set up.
#include <gtest/gtest.h>

#include "backend/Session.h"
#include "game/race/economy/CoinsController.h"
#include "platform/json/JSON.h"
#include "tests/devtools/console/ConsoleFixture.h"

namespace consoletest {
namespace {

using Orvane::DevTools::Console::ConsoleDisplayer;
using Orvane::Services::Backend::Session;
using platform::InstallMode;

// As a login gives it: the record with the account's id.
void OpenSession(const std::string& id) {
    auto json = Orvane::Libs::JSON::JSONObject::Make();
    json->Add("id", id);
    json->Add("isAnonymous", false);
    Session::Instance().Init(json);
}

TEST_F(ConsoleTest, ASessionOpeningWithAStaffIdLetsTheStaffPlayerIn) {
    Start(InstallMode::Store);
    bool shown = false;
    Displayer().OnActivateConsoleEvent.AddListener([&](const bool& b) { shown = b; });
    EXPECT_FALSE(console().Open());

    OpenSession(Staff());
    EXPECT_EQ(ConsoleDisplayer::LoggedInUser(), Staff());
    EXPECT_TRUE(shown) << "the displayer decided again";
    const int32_t coins = world->Coins();
    Set("Coins/Get Coins", "coinsToAdd", "300");
    EXPECT_TRUE(console().Execute("Coins/Get Coins"));
    EXPECT_EQ(world->Coins(), coins + 300);
}

TEST_F(ConsoleTest, ASessionOfAnotherPlayerKeepsTheGateShut) {
    Start(InstallMode::Store);
    OpenSession("gp0000001");
    EXPECT_EQ(ConsoleDisplayer::LoggedInUser(), "gp0000001");
    EXPECT_FALSE(console().Open());
    EXPECT_FALSE(console().Execute("Shop/Unlock All"));
}

// The stored session of an earlier run was read back before the console was set up: the gate still gets the id.
TEST_F(ConsoleTest, ASessionAlreadyOpenWhenTheConsoleIsSetUpCounts) {
    world.emplace();
    platform::Device::Current().SetInstallMode(InstallMode::Store);
    world->Load(3);
    OpenSession(Staff());
    Orvane::DevTools::Console::InGameConsoleAutoSetup::SetupIfNeeded();
    Orvane::DevTools::Console::InGameConsoleAutoSetup::SetupIfNeeded();
    EXPECT_EQ(ConsoleDisplayer::LoggedInUser(), Staff());
    EXPECT_TRUE(console().Open());
}

}  // namespace
}  // namespace consoletest

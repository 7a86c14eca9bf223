#pragma once
// The shipped game scene with the developer console set up as the program sets it up at start-up, on an install
// of the case's kind (and, for a store install, possibly a staff player logged in).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devtools/console/ConsoleDisplayer.h"
#include "devtools/console/InGameConsoleAutoSetup.h"
#include "game/screens/shop/ShopController.h"
#include "marketing/OrvanerChecker.h"
#include "platform/console/DeveloperConsole.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "tests/game/screens/ScreensSupport.h"

namespace consoletest {

class ConsoleTest : public ::testing::Test {
protected:
    using Console = platform::DeveloperConsole;
    using Shop = Orvane::Vorp::Shop::ShopController;

    // Loads the game at stage 3 on that install; a non-empty user logs in once the scene is up.
    void Start(platform::InstallMode mode, const std::string& user = {}) {
        world.emplace();
        platform::Device::Current().SetInstallMode(mode);
        world->Load(3);
        Orvane::DevTools::Console::InGameConsoleAutoSetup::SetupIfNeeded();
        if (!user.empty()) Displayer().OnUserLoggedIn(user);
    }

    Console& console() { return Console::Current(); }
    Shop& shop() {
        Shop* shop = Shop::Current();
        if (!shop) throw std::logic_error("no skin shop");
        return *shop;
    }
    Orvane::DevTools::Console::ConsoleDisplayer& Displayer() {
        auto* displayer = world->host().Scenes().FindObjectOfType<Orvane::DevTools::Console::ConsoleDisplayer>(true);
        if (!displayer) throw std::logic_error("the game scene has no console displayer");
        return *displayer;
    }
    // Sets a command's setting, failing the test when refused.
    void Set(std::string_view command, std::string_view name, std::string_view value) {
        std::string error;
        ASSERT_TRUE(console().SetVariable(command, name, value, error)) << error;
    }
    size_t UnlockedCount() {
        size_t count = 0;
        for (const auto& item : shop().GetAllItems()) count += item->IsUnlocked() ? 1 : 0;
        return count;
    }
    std::string StoredCoins() { return world->runtime->Store().GetString(CoinsController::kSaveKey); }
    static std::string Staff() { return OrvanerChecker::OrvanerGameAccounts.front(); }

    platform::LogCapture log;
    std::optional<screenstest::GameWorld> world;
};

}  // namespace consoletest

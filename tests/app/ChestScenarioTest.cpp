// Three runs of `skydash play --scene` over one fresh data folder whose premium wallet was funded first through the
// money service: the chest shop refuses a chest the wallet cannot pay and puts a closed one into a slot; the slots'
// scene activates it; a run an hour later claims it, which grants its rolls and leaves the slots empty.
#include <gtest/gtest.h>

#include <string>

#include "core/data/DataCache.h"
#include "metagame/rewards/chests/ChestController.h"
#include "metagame/rewards/chests/UserChestsSlot.h"
#include "metagame/shop/MoneyController.h"
#include "metagame/shop/ShopCatalogue.h"
#include "tests/metagame/shop/CatalogueSupport.h"
#include "tests/support/RunProgram.h"

namespace {

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Chest::ChestController;
using Orvane::Services::MetaGame::Chest::UserChestsSlot;
using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Money::TransactionSource;
using Orvane::Services::MetaGame::Money::WalletView;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::ShopCatalogue;
using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;

// The clicks are played by a separate program, while the checks read the wallet, the slots and the
// catalogue in this process. Both work on the same data folder, so Play closes this side's runtime
// for the length of a run and opens it again afterwards.
class ChestScenario : public shoptest::RestartableRun {
protected:
    // The scene played over the run's data folder with the clicks of the script, the device clock starting then.
    ProgramResult Play(const std::string& scene, const std::string& clicks, const std::string& deviceTime) {
        // Ends the test's own runtime first, so that it and the program do not work on the data
        // folder at the same time.
        runtime.reset();
        // Named after the scene, so the second UserChests run overwrites the script of the first.
        const std::filesystem::path script = input.Path() / (scene + ".json");
        // The unnamed stream closes at the end of this statement, which puts the clicks on disk
        // before the program starts.
        std::ofstream(script) << clicks;
        ProgramResult run =
            RunProgram(SkydashBinary(), {"play", "--data-dir", folder.Path().string(), "--scene", scene, "--input",
                                         script.string(), "--seconds", "3", "--device-time", deviceTime});
        // Reopens the folder whatever the exit code, so the helpers below read what the program
        // left there.
        Restart();
        return run;
    }
    int32_t Balance(CURRENCY currency) {
        // Stays -1 if the callback has not run by the return, which keeps an unanswered request
        // apart from an empty wallet.
        int32_t amount = -1;
        MoneyController::GetWallet(currency).Then([&](const WalletView& view) { amount = view.Amount; });
        return amount;
    }
    std::shared_ptr<UserChestsSlot> Slots() { return DataCache::GetOne<UserChestsSlot>(ChestController::CACHE_KEY); }
    int32_t Owned(const std::string& category, const std::string& product) {
        auto catalogue = DataCache::GetOne<ShopCatalogue>(ShopCatalogue::CACHE_KEY);
        // No cached catalogue counts as nothing owned.
        if (!catalogue) return 0;
        return catalogue->Catalogue.at(category)->Products.at(product)->Quantity;
    }

    platform::testing::TemporaryFolder input;
};

TEST_F(ChestScenario, AChestUnlockedInTheShopIsActivatedAndClaimedAnHourLater) {
    MoneyController::Earn(CURRENCY::PREMIUM, 10, TransactionSource::NONE);
    // The first Play ends this runtime, so these frames are the room the earning has to finish in.
    for (int i = 0; i < 3; ++i) host().RunFrame();

    // Buy comes first and fails on a balance of 10; Unlock, half a second later, adds the chest
    // without touching that balance.
    const ProgramResult shop =
        Play("ChestsShop", R"([{"t": 1, "type": "click", "path": "Canvas/Chests/wooden_chest/Buy"},
        {"t": 1.5, "type": "click", "path": "Canvas/Chests/wooden_chest/Unlock"}])",
             "2026-07-01T11:00:00+00:00");
    ASSERT_EQ(shop.exitCode, 0) << shop.out << shop.err;
    EXPECT_NE(shop.out.find("You don't have enough PREMIUM"), std::string::npos) << shop.out;
    EXPECT_NE(shop.out.find("YES ! Unlock "), std::string::npos) << shop.out;
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 10) << "the refused buy took nothing";
    EXPECT_EQ(Owned("boosts", "magnet") + Owned("boosts", "shield"), 0) << "and granted nothing";
    ASSERT_TRUE(Slots());
    // Asserted rather than expected, because the next line indexes the first chest.
    ASSERT_EQ(Slots()->UserChests.size(), 1u);
    EXPECT_FALSE(Slots()->UserChests[0]->IsActivated());

    const ProgramResult activation =
        Play("UserChests", R"([{"t": 1, "type": "click", "path": "Canvas/Slots/Chest/Activate"}])",
             "2026-07-01T12:00:00+00:00");
    ASSERT_EQ(activation.exitCode, 0) << activation.out << activation.err;
    ASSERT_EQ(Slots()->UserChests.size(), 1u);
    EXPECT_TRUE(Slots()->UserChests[0]->IsActivated());

    // Activated at about 12:00:01 and claimed at about 13:00:07, the chest has waited just over an
    // hour.
    const ProgramResult claim = Play("UserChests", R"([{"t": 2, "type": "click", "path": "Canvas/Slots/Chest/Claim"}])",
                                     "2026-07-01T13:00:05+00:00");
    ASSERT_EQ(claim.exitCode, 0) << claim.out << claim.err;
    EXPECT_NE(claim.out.find("YEAHH ! Open chest with Claim method"), std::string::npos) << claim.out;
    EXPECT_TRUE(Slots()->UserChests.empty());
    // The roll may land on either boost, so only the sum is fixed: 0 after the shop run, 2 now.
    EXPECT_EQ(Owned("boosts", "magnet") + Owned("boosts", "shield"), 2) << "the boost roll";
    EXPECT_EQ(Owned("stickers", "star"), 1) << "the sticker roll";
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 10) << "a claim is free";
}

}  // namespace

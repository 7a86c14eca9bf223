// The shop's random-unlock buttons in the shipped game scene: the coin button's price and press (the coins and the
// prize go together, a press without candidates or price charges nothing), the wheel that blocks input and gives
// its prize however it ends, and the advert button that pays once and draws from the whole category when the page
// shown has nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/screens/popups/SubUnlockRandomCoinsItemButton.h"
#include "game/screens/popups/SubUnlockRandomRewardedItemButton.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PageScrollView.h"
#include "tests/game/screens/ScreensSupport.h"

using Orvane::Vorp::Shop::ShopItemStatus;
using Orvane::Vorp::Shop::UnlockRandomItemButton;
using screenstest::GameWorld;

namespace {

constexpr const char* kCoinButton = "ShopCanvas/RandomUnlock/Coins/Button";
constexpr const char* kVideoButton = "ShopCanvas/RandomUnlock/Video";

struct ShopWorld : GameWorld {
    ShopWorld() : GameWorld(3, [](platform::DeviceProfile& profile) { profile.placements["skin_mfzs"].delay = 1.0; }) {
        shop().OpenShop();
        host().StepFrames(2);
    }
    SubShopController& shop() { return *SubShopController::Instance(); }
    SubUnlockRandomCoinsItemButton& coins() { return *At(kCoinButton).GetComponent<SubUnlockRandomCoinsItemButton>(); }
    SubUnlockRandomRewardedItemButton& video() {
        return *At(kVideoButton).GetComponent<SubUnlockRandomRewardedItemButton>();
    }
    ShopItemStatus Status(const std::string& id) { return shop().ShopController::GetItem(id)->status(); }
    void Give(int32_t amount) { CoinsController::Instance()->AddCoins(amount); }
};

}  // namespace

TEST(RandomUnlock, TheCoinPressPaysThenTheWheelBlocksInputAndUnlocksAndSelectsTheCoinSkin) {
    ShopWorld world;
    world.Give(1000);
    const int32_t before = world.Coins();
    EXPECT_EQ(world.TextAt(std::string(kCoinButton) + "/Price"), "300");
    ASSERT_TRUE(world.Click(kCoinButton));
    EXPECT_EQ(world.Coins(), before - 300);
    EXPECT_EQ(world.Status("skin_gold"), ShopItemStatus::Locked) << "the wheel turns first";
    EXPECT_EQ(platform::EventSystem::CheckClick(world.At("ShopCanvas/Close")), platform::ClickRefusal::InputBlocked);
    world.host().StepSeconds(0.6);
    EXPECT_EQ(world.Status("skin_gold"), ShopItemStatus::Selected);
    EXPECT_EQ(platform::EventSystem::CheckClick(world.At("ShopCanvas/Close")), platform::ClickRefusal::None);
    EXPECT_FALSE(world.Shown("ShopCanvas/RandomUnlock/Coins")) << "no coin skin is left";
}

TEST(RandomUnlock, APressWithoutCandidatesPriceOrCoinsChargesNothing) {
    struct Case {
        const char* name;
        int32_t coins;
        bool costs;
        bool owned;
    };
    for (const Case& c : {Case{"short of coins", 0, true, false}, Case{"no price", 1000, false, false},
                          Case{"nothing left", 1000, true, true}}) {
        SCOPED_TRACE(c.name);
        ShopWorld world;
        world.Give(c.coins - world.Coins());
        if (!c.costs) world.coins().Costs.clear();
        if (c.owned) world.shop().ShopController::UnlockItem("skin_gold", false);
        world.coins().Onclick();
        world.host().StepSeconds(0.6);
        EXPECT_EQ(world.Coins(), c.coins);
        EXPECT_EQ(world.Status("skin_gold") == ShopItemStatus::Locked, !c.owned);
    }
}

TEST(RandomUnlock, ThePriceFollowsTheCategorysUnlockedCoinItems) {
    ShopWorld world;
    world.coins().Costs = {100, 200, 300};
    world.coins().UpdateButtonState();
    EXPECT_EQ(world.TextAt(std::string(kCoinButton) + "/Price"), "100");
    world.shop().ShopController::UnlockItem("skin_gold", false);
    world.coins().UpdateButtonState();
    EXPECT_EQ(world.coins().CurrentIndex(), 1);
    EXPECT_EQ(world.TextAt(std::string(kCoinButton) + "/Price"), "200");
}

// Paid for, the wheel's prize is given even when its routine ends early, and input comes back; a press while it
// turns is not paid again.
TEST(RandomUnlock, AWheelStoppedByClosingTheShopStillGivesItsPrizeAndInput) {
    ShopWorld world;
    world.Give(1000);
    const int32_t before = world.Coins();
    world.coins().Onclick();
    world.coins().Onclick();
    EXPECT_EQ(world.Coins(), before - 300) << "a second press while the wheel turns pays nothing";
    world.host().StepFrames(1);
    world.At("ShopCanvas").SetActive(false);
    world.host().StepFrames(1);
    EXPECT_NE(world.Status("skin_gold"), ShopItemStatus::Locked);
    ASSERT_NE(platform::EventSystem::Current(), nullptr);
    EXPECT_TRUE(platform::EventSystem::Current()->IsEnabled());
    EXPECT_FALSE(world.coins().IsWheelRunning());
}

TEST(RandomUnlock, OneAdvertPaysOnceAndDrawsFromTheCategoryWhenThePageHasNone) {
    ShopWorld world;
    platform::PageScrollView* pages = world.shop().GetCurrentScrollView();
    ASSERT_NE(pages, nullptr);
    ASSERT_TRUE(pages->GoToPage(1)) << "the second page of skins holds no rewarded skin";
    world.video().Onclick();
    world.video().Onclick();
    EXPECT_EQ(world.CallsOf("openAd", "skin_mfzs"), 1u);
    world.host().StepSeconds(1.6);
    EXPECT_EQ(world.Status("skin_red"), ShopItemStatus::Selected);
}

TEST(RandomUnlock, TheNextPickIsNeverTheLastOneWhenThereAreOthers) {
    ShopWorld world;
    const UnlockRandomItemButton::Cells cells = {{{}, world.shop().ShopController::GetItem("skin_gold")},
                                                 {{}, world.shop().ShopController::GetItem("skin_red")}};
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(world.coins().GetNextRandom(cells, &cells[0]), &cells[1]);
    }
    const UnlockRandomItemButton::Cells one = {cells[0]};
    EXPECT_EQ(world.coins().GetNextRandom(one, &one[0]), &one[0]);
    EXPECT_EQ(world.coins().GetNextRandom({}, nullptr), nullptr);
}

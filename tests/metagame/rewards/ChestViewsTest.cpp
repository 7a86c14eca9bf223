// The chest views over the slots: the idle display of a long wait, the count-down that reaches the claim button
// within a second of the wait's end, a view disabled and enabled again, the shop entry's purchase and its wallet
// event, and the shop's EarnMoney, which acts only on a staff install.
#include <gtest/gtest.h>

#include <any>

#include "core/data/DataCache.h"
#include "core/events/EventDispatcher.h"
#include "core/events/ListenerRef.h"
#include "metagame/rewards/chests/ChestShopComponent.h"
#include "metagame/rewards/chests/ChestsShopSceneZorbel.h"
#include "metagame/rewards/chests/CustomChestComponent.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/metagame/rewards/ChestSupport.h"

namespace {

using chesttest::ChestController;
using chesttest::CURRENCY;
using chesttest::Ms;
using chesttest::UserChestPtr;
using Orvane::Services::DevTools::Cache::DataCache;
using Zorbel::Template::Chests::ChestsShop::ChestShopComponent;
using Zorbel::Template::Chests::ChestsShop::ChestsShopSceneZorbel;
using Zorbel::Template::Chests::UserChests::CustomChestComponent;

// Works on a real view component over the slots of ChestRun, so the tests can read the texts and
// button states a player would see.
class ChestViews : public chesttest::ChestRun {
protected:
    // The device clock runs with the host's real time from the held origin on.
    void RunTheClock() {
        // Taken once, so the device clock starts from 0 here and then advances with each
        // StepSeconds; a held clock would leave the count-down standing still.
        const double origin = host().UnscaledTime();
        runtime->Clock().SetTimeSource([this, origin] { return host().UnscaledTime() - origin; });
    }

    // A view of the chest with its texts and buttons, as the shipped blueprint has them.
    CustomChestComponent& View(const UserChestPtr& chest) {
        platform::SceneObject& object = platform::SceneObject::Create("Chest");
        // The object stays inactive while the component is added and its fields are set, so that
        // it is not enabled before its texts and buttons exist. Init comes after the activation,
        // and two frames then pass before a test looks at the view.
        object.SetActive(false);
        auto& view = object.AddComponent<CustomChestComponent>();
        view.nbTimeRemaining = &Text(object, "TimeRemaining");
        view.nbCurrencyToOpen = &Text(object, "Price");
        view.nbTimeBeforeUnlockFree = &Text(object, "FreeIn");
        view.openButton = &Button(object, "Open", true);
        view.activationButton = &Button(object, "Activate", true);
        view.claimButton = &Button(object, "Claim", false);
        view.accelerateButton = &Button(object, "Accelerate", false);
        object.SetActive(true);
        view.Init(chest);
        Settle(2);
        return view;
    }
    // This helper and the next share the name of the type they return, which is why the types are
    // written with platform:: inside this class.
    static platform::Text& Text(platform::SceneObject& parent, const char* name) {
        return parent.CreateChild(name).AddComponent<platform::Text>();
    }
    static platform::Button& Button(platform::SceneObject& parent, const char* name, bool shown) {
        platform::SceneObject& child = parent.CreateChild(name);
        child.SetActive(shown);
        return child.AddComponent<platform::Button>();
    }
    // Reads the button object's own flag, the one set when the button was made, and not whether
    // the view around it is active.
    static bool Shown(const platform::Ref<platform::Button>& button) { return button->Object().IsActiveSelf(); }
};

// 90 000 000 ms are 25 hours; a display that wrapped at a day would read 01h. The price at the
// shipped rate is 90 000 000 / 60 000 = 1500. The empty "probabilities" do no harm, as the chest
// is shown but not opened.
TEST_F(ChestViews, AWaitOfTwentyFiveHoursShowsItsHoursInTotal) {
    const auto chest = Chest(R"({"category_id":"chests","product_id":"long","name":"Long","activationTime":90000000,
                                 "probabilities":[]})");
    const UserChestPtr owned = Value(ChestController::AddClosed(chest, 1))->UserChests.back();
    CustomChestComponent& view = View(owned);
    EXPECT_EQ(view.nbTimeBeforeUnlockFree->GetText(), "25h:00m");
    EXPECT_EQ(view.nbCurrencyToOpen->GetText(), "1500");
}

TEST_F(ChestViews, TheCountDownReachesTheClaimButtonWithinASecondOfTheEnd) {
    RunTheClock();
    const UserChestPtr chest = AddedChest("wooden_chest");
    // Activated 3 598 500 ms ago, which leaves 1 500 ms of the hour.
    chest->ActivatedAt = DataCache::GetTimeStamp() - 3'600'000 + 1'500;
    CustomChestComponent& view = View(chest);
    EXPECT_TRUE(view.IsCountingDown());
    EXPECT_TRUE(Shown(view.accelerateButton));
    EXPECT_FALSE(Shown(view.activationButton));
    // The 1.5 s left are priced as a whole unit, since the price rounds up.
    EXPECT_EQ(view.nbCurrencyToOpen->GetText(), "1");
    host().StepSeconds(1.0);
    // The button follows the real time left, not the text: the text already reads 0 s while 500 ms
    // remain, and a claim now would be refused.
    EXPECT_FALSE(Shown(view.claimButton));
    EXPECT_EQ(view.nbTimeRemaining->GetText(), "Need to wait : 00h:00m:00s") << "0.5 s left reads as 0 s";
    // Covers the last 0.5 s and one second more, the longest the view may take to notice the end.
    host().StepSeconds(1.5);
    EXPECT_TRUE(Shown(view.claimButton));
    EXPECT_FALSE(Shown(view.openButton));
    EXPECT_FALSE(Shown(view.accelerateButton));
    EXPECT_EQ(view.nbCurrencyToOpen->GetText(), "0");
    EXPECT_FALSE(view.IsCountingDown());

    // Claiming through the view frees the slot as well; the result arrives later, so the frames
    // run before the checks.
    view.ClaimChest();
    Settle(2);
    EXPECT_EQ(Held(), 0u);
    EXPECT_FALSE(view.Object().IsActiveSelf()) << "the claimed chest's view hides itself";
}

TEST_F(ChestViews, AViewEnabledAgainStartsItsCountDownAfresh) {
    RunTheClock();
    const UserChestPtr chest = AddedChest("silver_chest");
    CustomChestComponent& view = View(chest);
    EXPECT_FALSE(view.IsCountingDown()) << "an idle chest has nothing to count";
    // Starts both the chest's wait and the view's count-down. No frames are settled between here
    // and the 65 s step, so exactly 65 s go by.
    view.ActivateChest();
    EXPECT_TRUE(view.IsCountingDown());
    // Disabling stops the count-down but not the wait, which is worked out from ActivatedAt and
    // the clock.
    view.Object().SetActive(false);
    EXPECT_FALSE(view.IsCountingDown());
    host().StepSeconds(65);
    // The text as the disabled view left it, kept to show that enabling refreshes it at once,
    // without waiting for a frame.
    const std::string stale = view.nbTimeRemaining->GetText();
    view.Object().SetActive(true);
    EXPECT_TRUE(view.IsCountingDown());
    EXPECT_NE(view.nbTimeRemaining->GetText(), stale);
    // Two hours less 65 s is 1 h 58 min 55 s; a count that resumed where it stopped would still be
    // near two hours.
    EXPECT_EQ(view.nbTimeRemaining->GetText(), "Need to wait : 01h:58m:55s");
}

TEST_F(ChestViews, AShopEntryShowsItsPriceAndABuyTellsTheNewBalance) {
    Fund(CURRENCY::PREMIUM, 50);
    platform::SceneObject& object = platform::SceneObject::Create("Entry");
    auto& entry = object.AddComponent<ChestShopComponent>();
    entry.Price = &object.CreateChild("Price").AddComponent<platform::Text>();
    entry.Init(Shipped("wooden_chest"), CURRENCY::PREMIUM);
    EXPECT_EQ(entry.Price->GetText(), "Buy for 20 premium");
    Orvane::Services::DevTools::Event::ListenerRef listener;
    std::vector<int32_t> told;
    // Collects every event, so the comparison below also fails if a purchase is announced twice.
    Orvane::Services::DevTools::Event::EventDispatcher::Listen<int32_t>(
        listener, ChestShopComponent::BUY_EVENT, [&](int32_t amount) { told.push_back(amount); });
    entry.BuyChest();
    Settle(2);
    // The event tells the balance after the purchase, 50 - 20 = 30, and not the price.
    EXPECT_EQ(told, std::vector<int32_t>{30});
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 30);
}

TEST_F(ChestViews, EarnMoneyActsOnlyOnAStaffInstall) {
    platform::SceneObject& object = platform::SceneObject::Create("Shop");
    auto& shop = object.AddComponent<ChestsShopSceneZorbel>();
    shop.amountToEarn = 100;
    {
        // The capture lasts for this block only, so it covers the refused call and not the staff
        // one.
        platform::LogCapture log;
        shop.EarnMoney();
        Settle(2);
        EXPECT_EQ(log.Count(ChestsShopSceneZorbel::kStaffOnly), 1u);
        EXPECT_EQ(Balance(CURRENCY::PREMIUM), 0) << "a store install gets nothing";
    }
    // The same component is used after the switch, so the install mode has to be read at each call
    // and not once when the scene is made.
    platform::Device::Current().SetInstallMode(platform::InstallMode::Developer);
    shop.EarnMoney();
    Settle(2);
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 100);
}

}  // namespace

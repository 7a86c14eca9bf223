// The shop preview's try-on and unlock buttons: the try-on's running state, an ended try-on locked again, the coin
// price that rises with each coin item bought, and payments that succeed or fail with the unlock they buy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/features/TrialButton.h"
#include "channel/features/UnlockButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/channel/features/FeatureSupport.h"

namespace {

using featuretest::FeatureTest;
using featuretest::FieldOf;

// The button is assembled by hand: its private references are reached by field name through
// FieldOf, while the shop and game doubles come from the base fixture. The object stays inactive
// until the last reference is set, so activation finds a fully wired component.
class TrialButtonTest : public FeatureTest {
protected:
    TrialButtonTest() {
        platform::SceneObject& object = platform::SceneObject::Create("Trial");
        object.SetActive(false);
        trial = &object.AddComponent<TrialButton>();
        // Each name serves twice, as the private field to fill and as the child object's name, so
        // an entry here must match a field of TrialButton exactly.
        for (const char* name : {"_button", "_objTryingPart", "_objTryPart"}) {
            FieldOf<TrialButton, platform::Ref<platform::SceneObject>>(*trial, name) = &object.CreateChild(name);
        }
        // The clickable component sits on the very object held in "_button", so the tests click
        // the same object whose visibility Shown("_button") reads.
        button = &FieldOf<TrialButton, platform::Ref<platform::SceneObject>>(*trial, "_button")
                      ->AddComponent<platform::Button>();
        time = &object.CreateChild("Time").AddComponent<platform::Text>();
        FieldOf<TrialButton, platform::Ref<platform::Text>>(*trial, "_txtCountDownTime") = time;
        total = &object.CreateChild("Total").AddComponent<platform::Text>();
        FieldOf<TrialButton, platform::Ref<platform::Text>>(*trial, "_txtTotalCountDownTime") = total;
        object.SetActive(true);
        // This becomes items[0], which later tests overwrite or flag by index; adding another item
        // before it would make them change the wrong one.
        shop->Add("skin_a", "Skins");
        shop->current = "skin_a";
    }
    // Reads only the part's own active flag, not whether its parents are active. The name must
    // belong to a SceneObject reference, not to one of the text fields.
    bool Shown(const char* part) {
        return FieldOf<TrialButton, platform::Ref<platform::SceneObject>>(*trial, part)->IsActiveSelf();
    }

    TrialButton* trial = nullptr;
    platform::Button* button = nullptr;
    platform::Text* time = nullptr;
    platform::Text* total = nullptr;
};

TEST_F(TrialButtonTest, AnAdvertLendsTheItemForFiveMinutesAndItsEndLocksItAgain) {
    host().StepFrames(1);
    EXPECT_EQ(total->GetText(), "5分钟");
    trial->SetActive(true);
    // Both presses come before any simulated time passes, so the second one meets an advert that
    // is still unanswered.
    platform::EventSystem::Click(button->Object());
    platform::EventSystem::Click(button->Object());
    EXPECT_EQ(CallCount("openAd"), 1u) << "one advert however often pressed";
    // The advert's answer needs simulated time. Once it is in, the item is lent for 300 s, stored
    // under "TrialItem_" plus the item id, which is the key the other tests write to directly.
    host().StepSeconds(1.2);
    EXPECT_EQ(game->remaining.at("TrialItem_skin_a"), 300.0);
    EXPECT_EQ(shop->selected, std::vector<std::string>{"skin_a"});
    EXPECT_TRUE(shop->GetItem("skin_a")->preview);
    EXPECT_TRUE(trial->IsTrying());
    EXPECT_EQ(time->GetText(), "05:00");
    // The time left is set by hand. The label drops the fraction: 238.5 gives 238 whole seconds, 3
    // * 60 + 58, hence "03:58".
    game->remaining["TrialItem_skin_a"] = 238.5;
    host().StepSeconds(1.1);
    EXPECT_EQ(time->GetText(), "03:58") << "the time left runs on";

    // The end of the countdown locks the item first borrowed here and ends the running state.
    // Equipping the player has to be the last call recorded, so the player does not go on wearing
    // the locked item.
    game->EndCountDown("TrialItem_skin_a");
    EXPECT_EQ(shop->locked, std::vector<std::string>{"skin_a"});
    EXPECT_FALSE(trial->IsTrying());
    EXPECT_EQ(game->calls.back(), "EquipPlayer");
}

TEST_F(TrialButtonTest, AnItemUnlockedDuringItsTryOnStaysUnlockedAtItsEnd) {
    trial->SetActive(true);
    platform::EventSystem::Click(button->Object());
    host().StepSeconds(1.2);
    // The unlock falls between the start and the end of the try-on. The end handler therefore has
    // to look at the item's state at that moment rather than lock whatever was lent.
    shop->UnlockItem("skin_a");
    game->EndCountDown("TrialItem_skin_a");
    EXPECT_TRUE(shop->locked.empty());
    EXPECT_TRUE(shop->GetItem("skin_a")->unlocked);
}

// A time left is believed only if a five-minute try-on could have produced it. Zero means it has
// run out, and 301 s or 3720 s exceed the 300 s ever granted, so they count as ended too; 120 s
// still runs.
TEST_F(TrialButtonTest, AnEndOutOfReachOrPassedWhileClosedEndsTheTryOn) {
    struct Case {
        const char* name;
        double remaining;  // seconds to the stored end
        bool ended;
    } cases[] = {
        {"ten minutes after a restart", 0, true},
        {"the clock set back an hour", 3600 + 120, true},
        {"a little over five minutes ahead", 301, true},
        {"within the try-on", 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Item 0 is rebuilt and the lock list emptied for each case, since a lock left from the
        // case before would be counted again below.
        shop->items[0] = {"skin_a", "Skins", false, false, false, true};
        shop->locked.clear();
        game->remaining["TrialItem_skin_a"] = c.remaining;
        // The shop runs the check as it starts, before anything wears the item.
        TrialButton::LockEndedTryOns();
        EXPECT_EQ(shop->locked.size(), c.ended ? 1u : 0u);
        EXPECT_EQ(TrialButton::RemainingFor("skin_a") > 0, !c.ended);
        // SetText is called after the locks are counted, so the count belongs to LockEndedTryOns
        // alone. The button's own state must then agree with it.
        trial->SetText();
        EXPECT_EQ(trial->IsTrying(), !c.ended);
    }
}

TEST_F(TrialButtonTest, ARunningTryOnShowsItsTimeLeft) {
    game->remaining["TrialItem_skin_a"] = 75.9;
    // Passing false would hide a mere offer, but a running try-on overrides it and keeps the
    // button on screen. 75.9 s is cut to 75, shown as "01:15".
    trial->SetActive(false);
    EXPECT_TRUE(Shown("_button"));
    EXPECT_TRUE(trial->IsTrying());
    EXPECT_TRUE(Shown("_objTryingPart"));
    EXPECT_FALSE(Shown("_objTryPart"));
    EXPECT_EQ(time->GetText(), "01:15");
    EXPECT_TRUE(shop->locked.empty());
}

TEST_F(TrialButtonTest, WithoutTimeLeftTheOfferShowsWhileItsAdvertIsReady) {
    struct Case {
        bool value;
        bool ready;
        bool shown;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        // Readiness is set before SetActive because the offer is decided within that call; no
        // frame is stepped before the result is read.
        SetAdvertReady(TrialButton::kAdvert, c.ready);
        trial->SetActive(c.value);
        EXPECT_EQ(Shown("_button"), c.shown) << c.value << c.ready;
        EXPECT_FALSE(trial->IsTrying());
    }
    // A try-on that ended while the shop was closed left its item in preview: it is locked again.
    shop->items[0].preview = true;
    trial->SetActive(true);
    EXPECT_EQ(shop->locked, std::vector<std::string>{"skin_a"});
    // The last case of the loop left the advert ready, so the button can now be hidden only
    // because the item is unlocked.
    shop->items[0].unlocked = true;
    trial->SetActive(true);
    EXPECT_FALSE(Shown("_button")) << "an unlocked item has no try-on";
}

class UnlockButtonTest : public FeatureTest {
protected:
    UnlockButtonTest() {
        platform::SceneObject& object = platform::SceneObject::Create("Unlock");
        unlock = &object.AddComponent<UnlockButton>();
        video = &object.CreateChild("Video").AddComponent<platform::Button>();
        coins = &object.CreateChild("Coins").AddComponent<platform::Button>();
        cost = &object.CreateChild("Cost").AddComponent<platform::Text>();
        FieldOf<UnlockButton, platform::Ref<platform::Button>>(*unlock, "_videoButton") = video;
        FieldOf<UnlockButton, platform::Ref<platform::Button>>(*unlock, "_coinsButton") = coins;
        FieldOf<UnlockButton, platform::Ref<platform::Text>>(*unlock, "_txtCost") = cost;
        // The index into this list is the number of coin items already unlocked in the category:
        // none gives 100, two give 300, and three run past the end, which gives a cost of 0.
        FieldOf<UnlockButton, std::vector<int32_t>>(*unlock, "CoinSpend") = {100, 200, 300};
    }
    FeatureShopItem& CoinItem(const std::string& id, bool unlocked = false) {
        FeatureShopItem& item = shop->Add(id, "Skins", unlocked);
        item.coinsTown = true;
        return item;
    }

    UnlockButton* unlock = nullptr;
    platform::Button* video = nullptr;
    platform::Button* coins = nullptr;
    platform::Text* cost = nullptr;
};

TEST_F(UnlockButtonTest, TheCoinPriceFollowsTheCoinItemsOfTheCategoryAlreadyUnlocked) {
    CoinItem("owned1", true);
    CoinItem("owned2", true);
    // A copy is taken, so the item stays usable whatever later additions do to the shop's storage.
    // It is still locked and does not count towards its own price.
    const FeatureShopItem item = CoinItem("skin_c");
    unlock->Show(item);
    EXPECT_TRUE(coins->Object().IsActiveSelf());
    EXPECT_FALSE(video->Object().IsActiveSelf());
    EXPECT_EQ(unlock->ItemCost(), 300);
    EXPECT_EQ(cost->GetText(), "300");

    CoinItem("owned3", true);
    // Clearing the label keeps the earlier "300" from lingering, so the empty text below shows
    // that no price was written.
    cost->SetText("");
    unlock->Show(item);
    EXPECT_EQ(unlock->ItemCost(), 0) << "beyond the price list there is no coin offer";
    EXPECT_EQ(cost->GetText(), "");
    // 1000 coins would cover every price in the list, so an unchanged balance means the press
    // charged nothing, not that the money was short.
    game->coins = 1000;
    platform::EventSystem::Click(coins->Object());
    EXPECT_EQ(game->coins, 1000);
}

TEST_F(UnlockButtonTest, ACoinUnlockPaysOnlyWhenTheItemIsUnlocked) {
    const FeatureShopItem item = CoinItem("skin_c");
    // With no coin item unlocked the price is 100. The refused unlock leaves 250 and keeps the
    // button for another try; the second press goes through and leaves 150.
    game->coins = 250;
    unlock->Show(item);
    ASSERT_EQ(unlock->ItemCost(), 100);
    shop->unlockFails = true;
    platform::EventSystem::Click(coins->Object());
    EXPECT_EQ(game->coins, 250) << "the unlock failed: the price comes back";
    EXPECT_TRUE(coins->Object().IsActiveSelf());
    shop->unlockFails = false;
    platform::EventSystem::Click(coins->Object());
    EXPECT_EQ(game->coins, 150);
    EXPECT_TRUE(shop->GetItem("skin_c")->unlocked);
    EXPECT_FALSE(coins->Object().IsActiveSelf());
}

TEST_F(UnlockButtonTest, AnAdvertUnlocksARewardedItemOnceHoweverOftenItIsPressed) {
    FeatureShopItem& item = shop->Add("trail_r", "Trails");
    item.rewardedTown = true;
    SetAdvertReady("dj_mfzs", false);
    unlock->Show(item);
    EXPECT_FALSE(video->Object().IsActiveSelf()) << "the category's advert is not ready";
    // Readiness is taken up when the item is shown, so Show has to run again after the change.
    SetAdvertReady("dj_mfzs", true);
    unlock->Show(item);
    ASSERT_TRUE(video->Object().IsActiveSelf());
    platform::EventSystem::Click(video->Object());
    platform::EventSystem::Click(video->Object());
    EXPECT_EQ(CallCount("openAd"), 1u);
    host().StepSeconds(1.2);
    EXPECT_TRUE(shop->GetItem("trail_r")->unlocked);
    // Each of these categories has its own advert name, so readiness set for one category's advert
    // says nothing about another's.
    EXPECT_EQ(UnlockButton::AdvertOf("Skins"), "skin_mfzs");
    EXPECT_EQ(UnlockButton::AdvertOf("Tags"), "home_mfzs");
}

}  // namespace

// The game's item popups in the shipped game scene: the free-skin offer (a skin first, any category later, never
// without an item, one grant per advert, the closing event), the daily reward (the skin with its trail and tag, or
// the coins), the daily race teaser, the module's new-skin and free-skin popups, and the popups manager's shipped
// list of them.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/race/flow/GameController.h"
#include "game/screens/popups/PopupFreeSkin.h"
#include "game/screens/popups/PopupNewSkin.h"
#include "game/screens/popups/PopupRedeemSkin.h"
#include "game/screens/popups/SubPopupDailyRace.h"
#include "game/screens/popups/SubPopupDailyReward.h"
#include "game/screens/popups/SubPopupFreeSkin.h"
#include "game/screens/popups/SubPopupsController.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/screens/AnalyticsProbe.h"
#include "tests/game/screens/ScreensSupport.h"

using Orvane::Vorp::PopupsManager::Popup;
using Orvane::Vorp::PopupsManager::PopupFreeSkin;
using Orvane::Vorp::PopupsManager::PopupNewSkin;
using Orvane::Vorp::PopupsManager::PopupRedeemSkin;
using Orvane::Vorp::Shop::ShopItemStatus;
using screenstest::GameWorld;

namespace {

constexpr const char* kFree = "GamePopups/FreeSkin";

struct PopupWorld : GameWorld {
    explicit PopupWorld(int skinResult = 0)
        : GameWorld(3, [skinResult](platform::DeviceProfile& profile) {
              profile.placements[SubPopupFreeSkin::kAdvert].result = skinResult;
          }) {
        analytics = screenstest::AnalyticsProbe::Install();
        host().StepFrames(2);
        free().OnFreeSkinUnlocked.AddListener([this](const std::string& id) { granted.push_back(id); });
    }
    SubShopController& shop() { return *SubShopController::Instance(); }
    SubPopupFreeSkin& free() { return *At(kFree).GetComponent<SubPopupFreeSkin>(); }
    void Own(const std::string& id) { shop().ShopController::UnlockItem(id, false); }
    ShopItemStatus Status(const std::string& id) { return shop().ShopController::GetItem(id)->status(); }
    float FigureScale() { return At(std::string(kFree) + "/Figure").GetTransform().LocalScale().x; }
    std::string Closed(const char* parameter) {
        const auto events = analytics->Of(SubPopupFreeSkin::kClosedEvent);
        if (events.empty()) return "none";
        const auto& value = events.back()->parameters.at(parameter);
        if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
        return std::get<std::string>(value);
    }

    std::shared_ptr<screenstest::AnalyticsProbe> analytics;
    std::vector<std::string> granted;
};

}  // namespace

TEST(FreeSkinPopup, TheFirstOpeningOffersASkinAndLaterOnesAnyCategory) {
    PopupWorld world;
    world.free().Show();
    ASSERT_TRUE(world.free().IsShown());
    EXPECT_EQ(world.free().RewardedItem()->id, "skin_red");
    EXPECT_TRUE(world.Shown(std::string(kFree) + "/SkinText"));
    EXPECT_FLOAT_EQ(world.FigureScale(), 1.5f);
    world.free().Hide();

    world.Own("tag_heart");
    world.free().Show();
    ASSERT_TRUE(world.free().IsShown());
    EXPECT_NE(world.free().RewardedItem()->id, "tag_heart");
    world.free().Hide();
    EXPECT_EQ(world.free().OpenTimes(), 2);
}

TEST(FreeSkinPopup, ATrailOfferShowsTheTrailCaptionAtThreeQuarters) {
    PopupWorld world;
    world.Own("skin_red");
    world.Own("tag_heart");
    world.free().Show();
    ASSERT_TRUE(world.free().IsShown());
    EXPECT_EQ(world.free().RewardedItem()->id, "trail_fire");
    EXPECT_TRUE(world.Shown(std::string(kFree) + "/TrailText"));
    EXPECT_FALSE(world.Shown(std::string(kFree) + "/SkinText"));
    EXPECT_FLOAT_EQ(world.FigureScale(), 0.75f);
}

// Without a locked rewarded item the popup would show nothing and grant a null item.
TEST(FreeSkinPopup, WithNothingLeftItDoesNotOpenAndItsButtonDoesNothing) {
    PopupWorld world;
    for (const char* id : {"skin_red", "tag_heart", "trail_fire"}) world.Own(id);
    world.free().Show();
    EXPECT_FALSE(world.free().IsShown());
    EXPECT_FALSE(world.Shown(kFree));
    world.free().OnRewardedClicked();
    world.host().StepSeconds(1.5);
    EXPECT_EQ(world.CallsOf("openAd", "skin"), 0u);
    EXPECT_TRUE(world.granted.empty());
}

TEST(FreeSkinPopup, OneAdvertGrantsOnceAndTheClosingEventSaysSo) {
    PopupWorld world;
    world.free().Show();
    world.Click(std::string(kFree) + "/Reward");
    world.Click(std::string(kFree) + "/Reward");
    EXPECT_EQ(world.CallsOf("openAd", "skin"), 1u);
    world.host().StepSeconds(1.5);
    EXPECT_EQ(world.granted, std::vector<std::string>{"skin_red"});
    EXPECT_NE(world.Status("skin_red"), ShopItemStatus::Locked);
    EXPECT_FALSE(world.free().IsShown());
    EXPECT_EQ(world.analytics->Of(SubPopupFreeSkin::kClosedEvent).size(), 1u);
    EXPECT_EQ(world.Closed("rewarded watched"), "true");
    EXPECT_EQ(world.Closed("skin unlocked"), "skin_red");
}

TEST(FreeSkinPopup, ARefusedAdvertOrAPlainCloseGrantsNothing) {
    PopupWorld world(1);
    world.free().Show();
    world.free().OnRewardedClicked();
    world.host().StepSeconds(1.5);
    EXPECT_EQ(world.Status("skin_red"), ShopItemStatus::Locked);
    EXPECT_TRUE(world.free().IsShown());
    EXPECT_EQ(world.CallsOf("showToast", "广告尚未准备好"), 1u);
    world.Click(std::string(kFree) + "/Close");
    EXPECT_FALSE(world.free().IsShown());
    EXPECT_EQ(world.CallsOf("openAd", "game_win"), 1u);
    world.host().StepFrames(2);
    EXPECT_EQ(world.Closed("rewarded watched"), "false");
    EXPECT_EQ(world.Closed("skin unlocked"), "skin_red") << "the offered id, as analytics has it";
}

TEST(DailyRewardPopup, ASkinShowsWithItsPartsAndCoinsShowWithoutOne) {
    PopupWorld world;
    SubPopupDailyReward& reward = *world.At("GamePopups/DailyReward").GetComponent<SubPopupDailyReward>();
    reward.Show(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(world.Shown("GamePopups/DailyReward/Coins"));
    EXPECT_FALSE(world.Shown("GamePopups/DailyReward/ItemSkin"));
    reward.Hide();
    EXPECT_FALSE(world.Shown("GamePopups/DailyReward"));

    world.Own("skin_tokyo");
    reward.Show(world.shop().ShopController::GetItem("skin_tokyo"), nullptr, nullptr, nullptr);
    EXPECT_FALSE(world.Shown("GamePopups/DailyReward/Coins"));
    EXPECT_TRUE(world.Shown("GamePopups/DailyReward/ItemSkin"));
    EXPECT_FALSE(world.Shown("GamePopups/DailyReward/ItemSkin/Trail")) << "no trail sprite";
    world.Click("GamePopups/DailyReward/Close");
    EXPECT_EQ(world.Status("skin_tokyo"), ShopItemStatus::Selected);
}

TEST(DailyRacePopup, ItHidesTheBannerWhileItShows) {
    PopupWorld world;
    SubPopupDailyRace& teaser = *world.At("GamePopups/DailyRace").GetComponent<SubPopupDailyRace>();
    teaser.Show();
    EXPECT_TRUE(world.Shown("GamePopups/DailyRace"));
    EXPECT_EQ(world.CallsOf("closeAd", "banner"), 1u);
    world.Click("GamePopups/DailyRace/Later");
    EXPECT_FALSE(world.Shown("GamePopups/DailyRace"));
}

TEST(ModulePopups, TheNewSkinPopupAnnouncesOnlyItemsUnlockedWithTheShopClosed) {
    PopupWorld world;
    platform::SceneObject& holder = world.At("UI/Popups");
    PopupNewSkin& popup = holder.AddComponent<PopupNewSkin>();
    popup.Init();
    world.shop().OpenShop();
    world.Own("skin_tokyo");
    EXPECT_FALSE(popup.CanBeShown()) << "unlocked inside the open shop";
    world.shop().CloseShop();
    world.Own("skin_paris");
    ASSERT_TRUE(popup.CanBeShown());
    EXPECT_EQ(popup.UnlockedItem()->id, "skin_paris");
    popup.Show();
    popup.Hide();
    EXPECT_FALSE(popup.CanBeShown());
}

TEST(ModulePopups, TheFreeSkinPopupNeedsALockedRewardedItem) {
    PopupWorld world;
    PopupFreeSkin& popup = world.At("UI/Popups").AddComponent<PopupFreeSkin>();
    EXPECT_TRUE(popup.CanBeShown());
    for (const char* id : {"skin_red", "tag_heart", "trail_fire"}) world.Own(id);
    EXPECT_FALSE(popup.CanBeShown());
    popup.Show();
    EXPECT_EQ(popup.RewardedItem(), nullptr);
}

TEST(ModulePopups, TheShippedListAnnouncesANewSkinFirstAndOffersTheFreeAndRedeemSkinsOtherwise) {
    PopupWorld world;
    auto* popups = SubPopupsController::Instance();
    ASSERT_TRUE(popups);
    auto* announce = popups->GetPopupById<PopupNewSkin>("NewSkin");
    auto* free = popups->GetPopupById<PopupFreeSkin>("FreeSkin");
    auto* redeem = popups->GetPopupById<PopupRedeemSkin>("RedeemSkin");
    ASSERT_TRUE(announce && free && redeem);
    for (Popup* popup : std::vector<Popup*>{announce, free, redeem}) {
        EXPECT_EQ(popup->Object().Parent(), &world.At("UI/Popups"));
        EXPECT_FALSE(popup->Object().IsActiveSelf()) << "made inactive";
    }
    // Nothing new: a request for any popup offers one of the two skins for an advert.
    EXPECT_FALSE(announce->CanBeShown()) << "the shop's start-up gives the first items, which is no news";
    popups->ShowPopup();
    EXPECT_NE(free->Object().IsActiveSelf(), redeem->Object().IsActiveSelf());
    Popup* offered = free->Object().IsActiveSelf() ? static_cast<Popup*>(free) : redeem;
    ASSERT_TRUE(world.Click("UI/Popups/" + offered->Object().Name() + "/Close"));
    world.host().StepSeconds(0.5);
    EXPECT_FALSE(offered->Object().IsActiveSelf()) << "its closing clip puts it away";

    // An item unlocked with the shop closed is announced before anything else, and once.
    world.Own("skin_tokyo");
    popups->ShowPopup();
    ASSERT_TRUE(announce->Object().IsActiveSelf());
    EXPECT_EQ(announce->UnlockedItem()->id, "skin_tokyo");
    EXPECT_FALSE(free->Object().IsActiveSelf() || redeem->Object().IsActiveSelf());
    ASSERT_TRUE(world.Click("UI/Popups/NewSkin/Close"));
    world.host().StepSeconds(0.5);
    EXPECT_FALSE(announce->Object().IsActiveSelf());
    EXPECT_FALSE(announce->CanBeShown());
}

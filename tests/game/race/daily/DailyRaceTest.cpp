// The daily race in the shipped game scene, on the fixed trusted date of the screens' world (2026-07-01 12:00 UTC):
// the record's stored progress and its checks, the scoring of finish times, the day's record and piece, the view it
// toggles, the wins and the three-win rewards with their popup, the day skips and their prices, and the count-down.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "channel/features/FeatureShop.h"
#include "core/data/DataCache.h"
#include "game/race/daily/BanniereBehaviour.h"
#include "game/race/daily/DailyRace.h"
#include "game/race/daily/DailyRaceButtonTeaser.h"
#include "game/race/daily/DailyRaceController.h"
#include "game/race/daily/RemainingTimeText.h"
#include "game/race/economy/Clock.h"
#include "game/race/economy/CoinsController.h"
#include "game/screens/flow/UiController.h"
#include "game/screens/popups/SubPopupDailyReward.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/json/JSON.h"
#include "tests/game/screens/ScreensSupport.h"

using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::DevTools::Cache::DataCache;
using screenstest::GameWorld;

namespace {

// The game scene past the tutorial, its daily race set up on trusted time.
struct DailyWorld : GameWorld {
    // The advert result goes into the "skin" placement of the device profile. The default of 0 is
    // the result that lets a day skip go through; the advert test passes 1 for the failing case.
    explicit DailyWorld(int skipAdvertResult = 0)
        : GameWorld(3, [skipAdvertResult](platform::DeviceProfile& profile) {
              profile.placements["skin"].result = skipAdvertResult;
          }) {
        // Setup runs over frames, so the world is stepped before a test touches the controller;
        // tests rely on the setup being finished as soon as they have a DailyWorld.
        host().StepSeconds(2);
    }
    DailyRaceController& daily() { return *DailyRaceController::Instance(); }
    // Looks the record up on each call, so after a day change it gives another day's record; a
    // reference kept from before the change would still name the old one.
    DailyRace& record() { return *daily().GetCurrentDailyRace(); }
    void Unlock(const std::string& id) { FeatureShop::Current()->UnlockItem(id); }
    // The item found is dereferenced unchecked, so the id must be one the shop knows.
    bool Owned(const std::string& id) { return FeatureShop::Current()->GetItem(id)->unlocked; }
    // The wallet is moved by a difference, not set: with 120 coins held, asking for 0 adds -120.
    void SetCoins(int32_t coins) {
        CoinsController& wallet = *CoinsController::Instance();
        wallet.AddCoins(coins - wallet.GetCurrentCoins());
    }
    // Element i is the state of Check i, so the vector reads in the order of the wins.
    std::vector<bool> Checkmarks() {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(Shown("UI/Menu/DailyChecks/Check" + std::to_string(i)));
        return shown;
    }
};

// A record apart from the controller's own. Its id "test" has to match the key suffix used by
// Store, and the order of the items matters because owned rewards are counted from the first one.
std::shared_ptr<DailyRace> Record(const std::vector<std::string>& items = {"tag_heart", "trail_fire", "skin_red"}) {
    auto race = std::make_shared<DailyRace>();
    race->Id = "test";
    race->ShopItems = items;
    return race;
}

// Puts a raw array where Init of a record with the id "test" will look for it, so it has to run
// before Init.
void Store(const std::string& array) {
    DataCache::CacheValue(std::string(DailyRace::kArrayKey) + "test", JSONNode::Parse(array), -1);
}

}  // namespace

TEST(DailyRaceRecord, TheStoredProgressIsReadBackOnlyWhenItIsEightIntegers) {
    struct Case {
        const char* what;
        std::string stored;
        int day;
        int tries, rewards, owned, coinSlots, streak;
        float best;
    };
    // By position, the array holds the day first, the tries second, the best score in hundredths
    // fourth (9745 is 97.45), then the rewards, the owned count, the coin slots and the streak. In
    // the last row 7, -4 and 9 come back as 3, 0 and 3, while the tries and the streak stay as
    // stored.
    const Case cases[] = {
        {"the same day keeps everything", "[5, 2, 300, 9745, 2, 1, 1, 2]", 5, 2, 2, 1, 1, 2, 97.45f},
        {"another day resets", "[5, 2, 300, 9745, 2, 1, 1, 2]", 6, 0, 0, 0, 0, 0, 0},
        {"seven elements are ignored", "[5, 2, 300, 9745, 2, 1, 1]", 5, 0, 0, 0, 0, 0, 0},
        {"a text element makes the defaults", "[5, 2, 300, 9745, \"2\", 1, 1, 2]", 5, 0, 0, 0, 0, 0, 0},
        {"a fraction makes the defaults", "[5, 2.5, 300, 9745, 2, 1, 1, 2]", 5, 0, 0, 0, 0, 0, 0},
        {"reward counts are kept within 0-3", "[5, 2, 300, 0, 7, -4, 9, 1]", 5, 2, 3, 0, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Not named again, but a record's Init looks at which rewards the shop has unlocked, so
        // each case needs a live world, and a new one keeps the cases apart.
        DailyWorld world;
        auto race = Record();
        Store(c.stored);
        race->Init(c.day);
        EXPECT_EQ(race->DayIndex, c.day);
        EXPECT_EQ(race->CurrentNbTry, c.tries);
        EXPECT_EQ(race->NbRewardGet, c.rewards);
        EXPECT_EQ(race->NbSkinGet, c.owned);
        EXPECT_EQ(race->NbCoinsReward, c.coinSlots);
        EXPECT_EQ(race->WinningStreakTime, c.streak);
        EXPECT_NEAR(race->PlayerBestScore, c.best, 0.001);
    }
}

TEST(DailyRaceRecord, OwnedRewardsCountInOrderAndATryBoughtSurvivesTheSave) {
    DailyWorld world;
    auto race = Record();
    // Only the second reward owned: the chain stops at the first missing one.
    world.Unlock("trail_fire");
    // Stored for day 5 with nothing won, so whatever the next Init calls on day 5 count comes from
    // the shop.
    Store("[5, 0, 0, 0, 0, 0, 0, 0]");
    race->Init(5);
    EXPECT_EQ(race->NbRewardGet, 0);
    world.Unlock("tag_heart");
    race->Init(5);
    // With the first reward owned too, the chain runs over tag_heart and trail_fire and stops at
    // skin_red. The stored 0 does not hold the count down.
    EXPECT_EQ(race->NbRewardGet, 2);
    // A new day counts the owned rewards as coin slots.
    race->Init(6);
    // The two owned rewards move over to the owned and coin slot counts, and the day's own reward
    // count starts again at 0.
    EXPECT_EQ(race->NbSkinGet, 2);
    EXPECT_EQ(race->NbCoinsReward, 2);
    EXPECT_EQ(race->NbRewardGet, 0);
    // Chosen to show the cut to whole hundredths: 97.456 is stored as 9745 and read back as 97.45.
    // Rounding up to 97.46 would miss the tolerance below.
    race->PlayerBestScore = 97.456f;
    race->SetCanPlay(false);
    race->QuickSave();
    auto again = Record();
    // A second object with the same id and the same day reads the save; another day would reset
    // the progress instead.
    again->Init(6);
    EXPECT_FALSE(again->CanPlay);
    EXPECT_NEAR(again->PlayerBestScore, 97.45f, 0.001);
}

TEST(DailyRaceRecord, FinishTimesScoreByTheThresholds) {
    DailyWorld world;
    auto race = Record();
    // The points lie on straight pieces: 1.8 per second lost up to 25 s, 3 up to 30 s, 2.5 up to
    // 40 s and 1.25 up to 80 s, then 0. So 22 s is 90 + 3 * 1.8 = 95.4, and 120 s does not go
    // negative.
    const std::pair<float, float> cases[] = {{21, 97.2f}, {22, 95.4f}, {25, 90}, {27, 84}, {30, 75},
                                             {35, 62.5f}, {40, 50},    {60, 25}, {80, 0},  {120, 0}};
    for (const auto& [time, pourcent] : cases) {
        EXPECT_NEAR(race->GetTruePourcentWithTime(time), pourcent, 0.01) << time << " s";
    }
    // On the true scale 45 s would be 50 - 5 * 1.25 = 43.75. With the flag set the result is
    // lifted into a band from 75 to 78.4, so the test checks a range.
    const float first = race->GetPourcentWithTime(45, true);
    EXPECT_GE(first, 75);
    EXPECT_LE(first, 78.4f);
    race->PlayerPoint = 1900;
    // The call also adds to PlayerPoint. The full 400 is returned, but 1900 + 400 = 2300 is held
    // at the 2000 cap, so calling it twice would count the points twice.
    EXPECT_EQ(race->GetPointByPourcent(95), 400);
    EXPECT_EQ(race->PlayerPoint, 2000);
    EXPECT_EQ(DailyRace::GetNbRewardByPourcent(90), 2);
    EXPECT_EQ(DailyRace::GetNbRewardByPoint(700), 2);
}

TEST(DailyRaceController, TheDayIndexPicksTheRecordAndTheViewTogglesTheTrack) {
    DailyWorld world;
    DailyRaceController& daily = world.daily();
    ASSERT_TRUE(daily.IsSetupFinish());
    EXPECT_EQ(daily.CurrentDayIndex(), 0);
    EXPECT_EQ(daily.GetCurrentDailyRaceIndex(), 0);
    ASSERT_NE(daily.GetDailyPatternBehaviour(), nullptr);
    // Changes the day at once, with no wait for the clock, and the record index has to follow
    // within the same call.
    daily.ChangeInRunTimeNewDailyRace(4);
    EXPECT_EQ(daily.GetCurrentDailyRaceIndex(), 1) << "day 4 of a cycle of three";
    GameController& game = *GameController::Instance();
    daily.ClickOnDailyRaces();
    EXPECT_TRUE(game.IsDailyModeActive());
    EXPECT_TRUE(world.Shown("DailyTrack"));
    EXPECT_FALSE(world.Shown("Track"));
    // The same click leaves the view again, and the two tracks swap back: exactly one of them
    // shows in either mode.
    daily.ClickOnDailyRaces();
    EXPECT_FALSE(game.IsDailyModeActive());
    EXPECT_FALSE(world.Shown("DailyTrack"));
    EXPECT_TRUE(world.Shown("Track"));
}

TEST(DailyRaceController, ThreeWinsInARowGrantTheRewardsOrTheirCoins) {
    struct Case {
        const char* what;
        std::vector<std::string> owned;
        int32_t coins;
    };
    // An owned reward is paid in coins in its place. The tag is worth 500 and the skin 1500 (see
    // the popup test), which leaves 1000 for the trail in the total of 3000.
    const Case cases[] = {{"nothing owned", {}, 0},
                          {"the tag owned pays 500", {"tag_heart"}, 500},
                          {"everything owned pays 3000", {"tag_heart", "trail_fire", "skin_red"}, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyWorld world;
        // Unlocked after the day was set up, so the payout has to go by what is owned when the
        // wins come, not by what was owned at setup.
        for (const std::string& id : c.owned) world.Unlock(id);
        // Emptied last, so the balance at the end is the payout alone.
        world.SetCoins(0);
        DailyRaceController& daily = world.daily();
        for (int win = 0; win < 3; ++win) {
            daily.FinishRace(true);
            // Gives the end-of-race bar time to reach its target before the next win; the reward
            // popup waits on that bar.
            world.host().StepSeconds(3);
        }
        EXPECT_EQ(world.Coins(), c.coins);
        for (const char* id : {"tag_heart", "trail_fire", "skin_red"}) EXPECT_TRUE(world.Owned(id)) << id;
        // The rewards are owned, not put on.
        if (c.owned.empty()) {
            EXPECT_NE(SubShopController::Instance()->GetSelectedItemName("Skins"), "skin_red");
        }
        EXPECT_EQ(world.record().NbRewardGet, 3);
        // The third win closes the streak, so it returns to 0 while the reward count stays at 3
        // and marks the day as finished.
        EXPECT_EQ(world.record().WinningStreakTime, 0);
        EXPECT_TRUE(daily.IsFinishCurDay());
        EXPECT_FALSE(daily.HasRewardPopupPending());
        EXPECT_EQ(world.Checkmarks(), (std::vector<bool>{true, true, true}));
    }
}

TEST(DailyRaceController, TheThirdWinsBarOpensTheRewardPopupOnceAndGrantsTheRewardsOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> owned;
        const char* shown;  // the popup's item; empty: the coins
        int32_t coins;
    };
    // In the second case only the third reward is owned: the tag and the trail are still granted
    // as items, and the 1500 coins stand in for the skin alone.
    const Case cases[] = {{"a new skin shows", {}, "skin_red", 0},
                          {"an owned skin shows the coins", {"skin_red"}, "", 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyWorld world;
        for (const std::string& id : c.owned) world.Unlock(id);
        world.SetCoins(0);
        std::map<std::string, int> grants;
        // Added after the unlocks above, so those are not counted. An id that is never granted
        // reads as 0 from the map.
        SubShopController::Instance()->OnItemUnlocked.AddListener([&grants](const std::string& id) { ++grants[id]; });
        auto& popup = *world.At("GamePopups/DailyReward").GetComponent<SubPopupDailyReward>();
        int opened = 0;
        popup.OnPopupShow.AddListener([&opened] { ++opened; });
        // Closings during setup may already be in the log, so the test compares against this count
        // rather than against 0.
        const size_t nativeClosed = world.CallsOf("closeAd", UiController::kNativeAdvert);
        DailyRaceController& daily = world.daily();
        daily.FinishRace(true);
        daily.FinishRace(true);
        world.host().StepSeconds(3);
        EXPECT_FALSE(world.Shown("GamePopups/DailyReward")) << "two wins earn no popup";
        daily.FinishRace(true);
        EXPECT_FALSE(world.Shown("GamePopups/DailyReward")) << "it waits for the bar";
        world.host().StepSeconds(3);
        ASSERT_TRUE(world.Shown("GamePopups/DailyReward"));
        EXPECT_EQ(opened, 1);
        EXPECT_GT(world.CallsOf("closeAd", UiController::kNativeAdvert), nativeClosed) << "the native advert makes way";
        // There is no rewarded item when the popup shows coins, which is matched here by the empty
        // text of the case.
        EXPECT_EQ(popup.RewardedItem() ? popup.RewardedItem()->id : "", c.shown);
        EXPECT_EQ(world.Shown("GamePopups/DailyReward/Coins"), std::string(c.shown).empty());
        world.Click("GamePopups/DailyReward/Close");
        // Time for a second opening or payment to show up after the close, if the popup were still
        // pending.
        world.host().StepSeconds(3);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(world.Coins(), c.coins) << "paid once";
        for (const char* id : {"tag_heart", "trail_fire", "skin_red"}) {
            const bool owned = std::find(c.owned.begin(), c.owned.end(), id) != c.owned.end();
            EXPECT_EQ(grants[id], owned ? 0 : 1) << id;
            EXPECT_TRUE(world.Owned(id)) << id;
        }
    }
}

TEST(DailyRaceController, ALossBreaksTheStreakButKeepsTheRewardsGot) {
    DailyWorld world;
    DailyRaceController& daily = world.daily();
    daily.FinishRace(true);
    daily.FinishRace(true);
    world.host().StepSeconds(3);
    EXPECT_EQ(world.Checkmarks(), (std::vector<bool>{true, true, false}));
    daily.FinishRace(false);
    // No frame is stepped after the loss: the checkmarks go out at once, although the reward count
    // below stays at 2.
    EXPECT_EQ(world.Checkmarks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(world.record().NbRewardGet, 2);
    EXPECT_EQ(world.record().WinningStreakTime, 0);
    daily.FinishRace(true);
    // The count follows the new streak instead of adding to the old one: it goes from 2 to 1, not
    // to 3.
    EXPECT_EQ(world.record().NbRewardGet, 1);
}

// An editor speed of 0 would hold the bar below its target for ever, and the reward popup with it.
TEST(DailyRaceController, ABarWithoutSpeedJumpsToItsTarget) {
    for (const float speed : {0.0f, -1.0f}) {
        DailyWorld world;
        DailyRaceController& daily = world.daily();
        // Has to be set before the wins, whose bar then has no usable speed to move with.
        daily.SetEndAnimSpeed(speed);
        for (int win = 0; win < 3; ++win) daily.FinishRace(true);
        world.host().StepSeconds(2);
        EXPECT_FALSE(daily.HasRewardPopupPending()) << "speed " << speed;
        // Three wins aim the bar at 0.99, not at a full 1.
        EXPECT_NEAR(world.At("UI/DailyEndGame/Slider").GetComponent<platform::Image>()->FillAmount(), 0.99, 0.001);
    }
}

TEST(DailyRaceController, ADaySkipIsPaidTogetherWithTheSkipAndCountsOneDay) {
    struct Case {
        const char* what;
        int32_t coins;
        bool skipped;
    };
    // The two sides of the price of 2500: one coin short changes neither the wallet nor the day,
    // the exact price leaves 0 coins.
    const Case cases[] = {{"2499 coins", 2499, false}, {"2500 coins", 2500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyWorld world;
        world.SetCoins(c.coins);
        DailyRaceController& daily = world.daily();
        daily.CoinsSkipDay(false);
        EXPECT_EQ(world.Coins(), c.skipped ? 0 : c.coins);
        EXPECT_EQ(daily.CurrentDayIndex(), c.skipped ? 1 : 0);
        EXPECT_EQ(daily.GetCurrentDailyRaceIndex(), c.skipped ? 1 : 0);
        // The skip moves the clock's live day back, not its day index: the count-down loop sees no new day.
        world.host().StepSeconds(3);
        EXPECT_EQ(daily.CurrentDayIndex(), c.skipped ? 1 : 0);
        EXPECT_EQ(Clock::GetDayIndex(), 0);
    }
}

TEST(DailyRaceController, OneSkipAdvertSkipsOneDay) {
    for (const int result : {0, 1}) {
        SCOPED_TRACE("advert result " + std::to_string(result));
        DailyWorld world(result);
        world.daily().VideoSkipDay();
        // Called with no frame in between, while the first request is still open. It must add
        // neither a second skipped day nor, when the advert fails, a second toast.
        world.daily().VideoSkipDay();
        world.host().StepSeconds(1.5);
        EXPECT_EQ(world.daily().CurrentDayIndex(), result == 0 ? 1 : 0);
        EXPECT_EQ(world.CallsOf("showToast", "广告尚未准备好"), result == 0 ? 0u : 1u);
    }
}

TEST(DailyRaceController, TheCountDownRunsToTheNextLocalMidnight) {
    GameWorld world(3);
    world.host().StepSeconds(2);
    const std::string shown = DailyRaceController::RemainingText();
    // The world starts at noon, 12 hours before midnight. Two seconds later 11:59:58 is left, or
    // 11:59:57 when the frames ran slightly past two seconds and the fraction is cut off.
    EXPECT_TRUE(shown == "11:59:58" || shown == "11:59:57") << shown;
    // Blanked so that the eight characters of "hh:mm:ss" found afterwards can only come from a new
    // tick, and 1.1 s is long enough for one.
    world.At("UI/Menu/TextRemaining").GetComponent<platform::Text>()->SetText("");
    world.host().StepSeconds(1.1);
    EXPECT_EQ(world.TextAt("UI/Menu/TextRemaining").size(), 8u);
    // Before trusted time has arrived there is no time to count.
    Clock::isInit(false);
    EXPECT_EQ(DailyRaceController::RemainingText(), "-:-:-");
    // The flag belongs to the class, not to this world, so it is put back for whatever runs next
    // in the process.
    Clock::isInit(true);
}

// A count-down elsewhere in the screens tells its listeners when the live day turns (a skip turns it back a day).
TEST(DailyRaceController, ARemainingTimeTextCountsDownAndSeesTheDayTurn) {
    GameWorld world(3);
    platform::SceneObject& object = platform::SceneObject::Create("Remaining");
    object.AddComponent<platform::Text>();
    int dayChanges = 0;
    object.AddComponent<RemainingTimeText>().onDayChange.AddListener([&dayChanges] { ++dayChanges; });
    world.host().StepSeconds(2.5);
    EXPECT_EQ(object.GetComponent<platform::Text>()->GetText(), DailyRaceController::RemainingText());
    // Reading the day for the first time does not count as a change.
    EXPECT_EQ(dayChanges, 0);
    Clock::SkipDay();
    world.host().StepSeconds(1.5);
    // The change is told once, when the live day differs from the one seen before, and not again
    // on later ticks.
    EXPECT_EQ(dayChanges, 1);
}

// A banner registers once the controller exists, shows the time left in the day and enters the daily view when
// clicked outside it.
TEST(DailyRaceBanners, ABannerRegistersCountsDownAndEntersTheDailyView) {
    DailyWorld world;
    platform::SceneObject& object = platform::SceneObject::Create("Banner");
    platform::Text& remaining = object.AddComponent<platform::Text>();
    BanniereBehaviour& banner = object.AddComponent<BanniereBehaviour>();
    // Linked before the first frame is stepped, so the banner has its text by the time it starts
    // to count down.
    banner.RemainingText = platform::Ref<platform::Text>(&remaining);
    world.host().StepSeconds(1.5);
    // Compares the whole list, so the banner has to be there once and alone, however many ticks
    // have passed.
    EXPECT_EQ(world.daily().GetBanniereBehaviours(), std::vector<BanniereBehaviour*>{&banner});
    EXPECT_EQ(remaining.GetText().size(), 8u) << remaining.GetText();
    banner.ClickOnBanniere();
    EXPECT_TRUE(GameController::Instance()->IsDailyModeActive());
    banner.ClickOnBanniere();
    EXPECT_TRUE(GameController::Instance()->IsDailyModeActive()) << "inside the view a click only closes the shop";
}

TEST(DailyRaceBanners, TheBarMapsPercentagesAndPointsOntoItsThreeSlots) {
    // Each percentage is scaled by a factor that grows with the slot: 50 and 75 use 0.225 (0.75 *
    // 0.225 = 0.16875), 80 uses 0.45 and 90 uses 0.7. The bar therefore jumps between slots, and
    // 99 already fills it.
    const std::pair<float, float> pourcents[] = {{50, 0.1125f}, {75, 0.16875f}, {80, 0.36f}, {90, 0.63f}, {99, 1.0f}};
    for (const auto& [pourcent, value] : pourcents) {
        EXPECT_NEAR(DailyRaceController::GetSliderValueByPourcent(pourcent), value, 0.0001) << pourcent;
    }
    // Points map evenly, 1000 to a full bar; 2000 would be 2.0 and is held at 1.
    const std::pair<float, float> points[] = {{350, 0.35f}, {700, 0.7f}, {2000, 1.0f}};
    for (const auto& [point, value] : points) {
        EXPECT_NEAR(DailyRaceController::GetSliderValueByPoint(point), value, 0.0001) << point;
    }
}

TEST(DailyRaceBanners, TheButtonTeaserHoldsWhatThePlayerWearsWhileItShows) {
    DailyWorld world;
    platform::SceneObject& object = platform::SceneObject::Create("Teaser");
    DailyRaceButtonTeaser& teaser = object.AddComponent<DailyRaceButtonTeaser>();
    // The teaser fills its list once a frame has run, not when it is added.
    world.host().StepFrames(1);
    ASSERT_EQ(teaser.items.size(), 3u);
    EXPECT_EQ(teaser.items[0], SubShopController::Instance()->GetSelectedItemName("Skins"));
    teaser.ReSetup();
    // A new setup replaces the list; appending would give 6.
    EXPECT_EQ(teaser.items.size(), 3u);
    object.SetActive(false);
    // Hiding the object is enough to empty the list, with no frame stepped.
    EXPECT_TRUE(teaser.items.empty());
}

TEST(DailyRaceController, ANewDayMovesOnOneRaceAndAnEmptyListKeepsTheDailyRaceClosed) {
    DailyWorld world;
    DailyRaceController& daily = world.daily();
    // The daily view is opened first, so that its closing by the new day can be seen.
    daily.ClickOnDailyRaces();
    // Setting up again moves the controller on by one day, from 0 to 1, without the clock having
    // turned.
    daily.ReSetup();
    EXPECT_EQ(daily.CurrentDayIndex(), 1);
    EXPECT_EQ(daily.GetCurrentDailyRaceIndex(), 1);
    EXPECT_FALSE(GameController::Instance()->IsDailyModeActive()) << "the view goes back to the classic one";

    platform::SceneObject& object = platform::SceneObject::Create("Unconfigured");
    DailyRaceController& empty = object.AddComponent<DailyRaceController>();
    // With no races configured the setup never reports itself finished, even after a second of
    // frames.
    empty.Init();
    world.host().StepSeconds(1);
    EXPECT_FALSE(empty.IsSetupFinish());
    // The classic view is showing here, so a click that was obeyed would switch the daily mode on.
    empty.ClickOnDailyRaces();
    EXPECT_FALSE(GameController::Instance()->IsDailyModeActive());
}

// The daily race's tries: bought for coins or an advert from the end screen and from the mode panel, used up by a
// launch, and saved at once; the mode panel's buttons; coins spent only when the launch they pay for happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/features/RandomMatchPanelController.h"
#include "game/race/flow/GameModeItem.h"
#include "platform/ui/EventSystem.h"
#include "tests/game/race/FlowSupport.h"

namespace {

using flowtest::Calls;
using flowtest::FlowTest;

// The field is looked up by a run-time string, so a renamed field shows up when the test runs and
// not when it compiles. V has to be the field's declared type.
template <class V>
V& ModeField(GameModeItem& item, std::string_view name) {
    return racetest::FieldOf<GameModeItem, V>(item, name);
}

TEST_F(FlowTest, ABoughtTryIsSavedAtOnceAndAShortBalanceBuysNothing) {
    struct Case {
        int coins;
        // The price is 500: 600 leaves 100, 500 leaves 0, and 499 is one coin short and stays
        // untouched.
        bool bought;
    } cases[] = {{600, true}, {500, true}, {499, false}};
    Build({.stage = 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Adds the difference to reach the wanted balance, since the scene is built once for all
        // cases. After the first case 100 coins are left, so the second adds 400 to start at 500.
        wallet->AddCoins(c.coins - wallet->GetCurrentCoins());
        daily->canRace = false;
        // Emptied so that a value found later proves a save in this case, and not one left from
        // the case before.
        daily->savedCanRace.reset();
        Calls().calls.clear();
        layer.ClearCalls();
        tipsText->SetText("");
        game->BuyDailyChance();
        EXPECT_EQ(wallet->GetCurrentCoins(), c.bought ? c.coins - 500 : c.coins);
        EXPECT_EQ(daily->canRace, c.bought);
        if (c.bought) {
            EXPECT_EQ(daily->savedCanRace, std::optional<bool>(true)) << "saved right after the grant";
            // The two calls must be neighbours in the record: nothing recorded may come between
            // granting the try and saving it.
            EXPECT_EQ(Calls().IndexOf("QuickSave"), Calls().IndexOf("SetCanRace true") + 1);
            EXPECT_EQ(ArgsOf("TJCustomEvent"), std::vector<std::string>{R"("Daily", "1")"});
            EXPECT_TRUE(Calls().Has("SetButtonDailyGo true"));
        } else {
            EXPECT_FALSE(daily->savedCanRace.has_value());
            EXPECT_TRUE(ArgsOf("TJCustomEvent").empty());
            EXPECT_EQ(tipsText->GetText(), CoinsController::kNotEnoughCoins);
        }
        EXPECT_TRUE(Calls().Has("ClickOnReturnToMenu")) << "the end screen closes in every case";
    }
}

TEST_F(FlowTest, WithoutADailyRaceThePaymentIsGivenBack) {
    // With 800 coins the price is covered, so the unchanged balance is due to the missing daily
    // race and not to a refusal for lack of coins.
    Build({.stage = 3, .coins = 800, .dailyController = false});
    game->BuyDailyChance();
    EXPECT_EQ(wallet->GetCurrentCoins(), 800);
    // The single event left is the one sent when the game is set up; the cancelled purchase
    // reports none.
    EXPECT_TRUE(ArgsOf("TJCustomEvent") == std::vector<std::string>{"\"app_home_show\""});
}

TEST_F(FlowTest, AnAdvertBuysOneTryHoweverOftenItsButtonIsPressed) {
    Build({.stage = 3});
    daily->canRace = false;
    game->RewardedDailyChance();
    // The second press falls while the first advert is still pending and must not open another
    // one.
    game->RewardedDailyChance();
    EXPECT_TRUE(game->IsDailyChanceAdPending());
    EXPECT_EQ(layer.CallsTo("openAd").size(), 1u);
    host().StepSeconds(1.2);
    EXPECT_FALSE(game->IsDailyChanceAdPending());
    EXPECT_EQ(daily->savedCanRace, std::optional<bool>(true));
    // A try from an advert is reported with "-1", where one bought for coins is reported with "1".
    EXPECT_EQ(ArgsOf("TJCustomEvent").back(), R"("Daily", "-1")");

    // Set up this way, the advert is started but ends without a reward: no try is granted and the
    // toast tells the player.
    SetAdvertReady(GameController::kDailyTryAdvert, true, 1);
    daily->canRace = false;
    daily->savedCanRace.reset();
    game->RewardedDailyChance();
    host().StepSeconds(1.2);
    EXPECT_FALSE(daily->canRace);
    EXPECT_EQ(tipsText->GetText(), "广告尚未准备好");
}

TEST_F(FlowTest, LaunchingTheDailyRaceUsesTheTryAndSavesItAtOnce) {
    Build({.stage = 3});
    game->SetDailyMode(true);
    ASSERT_TRUE(daily->canRace);
    game->PlayDailyMode();
    ASSERT_TRUE(game->LaunchGame());
    // No frame is stepped after the launch, so the try is already used and saved when LaunchGame
    // returns, before the race itself begins.
    EXPECT_FALSE(daily->canRace);
    EXPECT_EQ(daily->savedCanRace, std::optional<bool>(false));
    EXPECT_EQ(Calls().IndexOf("QuickSave"), Calls().IndexOf("SetCanRace false") + 1);
}

// The mode panel with its seven buttons, as the menu screen sets it up.
class ModePanelTest : public FlowTest {
protected:
    // Needs the scene from Build. The button names serve both as object names and as field names,
    // and Init runs last so that it finds all seven fields filled.
    void BuildPanel() {
        platform::SceneObject& panelObject = platform::SceneObject::Create("GameModeItem");
        panel = &panelObject.AddComponent<GameModeItem>();
        for (const char* name :
             {"_btnStartChaosMode", "_btnStartDailyMode", "_btnCoinStartDailyMode", "_btnVideoStartDailyMode",
              "_btnCoinSkipStartDailyMode", "_btnVideoSkipStartDailyMode", "_btnStartClassic"}) {
            auto& button = panelObject.CreateChild(name).AddComponent<platform::Button>();
            ModeField<platform::Ref<platform::Button>>(*panel, name) = &button;
        }
        panel->Init();
    }
    platform::Button& Button(const char* name) { return *ModeField<platform::Ref<platform::Button>>(*panel, name); }
    // Looks at the button's own active flag, so an inactive parent would not count as hidden.
    bool Shown(const char* name) { return Button(name).Object().IsActiveSelf(); }
    // The one daily button shown, or "" when none or several are.
    std::string ShownDailyButton() {
        std::string shown;
        int count = 0;
        // The loop goes on after a hit, because stopping there would let a second visible button
        // pass unnoticed.
        for (const char* name : {"_btnStartDailyMode", "_btnCoinStartDailyMode", "_btnVideoStartDailyMode",
                                 "_btnCoinSkipStartDailyMode", "_btnVideoSkipStartDailyMode"}) {
            if (Shown(name)) {
                shown = name;
                ++count;
            }
        }
        return count == 1 ? shown : "";
    }
    void Click(const char* name) { platform::EventSystem::Click(Button(name).Object()); }

    GameModeItem* panel = nullptr;
};

TEST_F(ModePanelTest, ExactlyOneDailyButtonShowsOnceTheDailyRaceIsSetUp) {
    struct Case {
        bool canRace;
        bool dayFinished;
        int coins;
        bool advertReady;
        const char* button;
        bool interactable;
    } cases[] = {
        {true, false, 0, false, "_btnStartDailyMode", true},
        {false, true, 2500, false, "_btnCoinSkipStartDailyMode", true},
        {false, true, 2499, true, "_btnVideoSkipStartDailyMode", true},
        {false, true, 2499, false, "_btnCoinSkipStartDailyMode", false},
        {false, false, 500, false, "_btnCoinStartDailyMode", true},
        {false, false, 499, true, "_btnVideoStartDailyMode", true},
        {false, false, 499, false, "_btnCoinStartDailyMode", false},
    };
    Build({.stage = 3});
    BuildPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + std::to_string(c.coins));
        daily->canRace = c.canRace;
        daily->finishedDay = c.dayFinished;
        // Taken back in each case, so the panel has to wait for the set-up again before it may
        // show a daily button.
        daily->setup = false;
        wallet->AddCoins(c.coins - wallet->GetCurrentCoins());
        // Both adverts get the same readiness, as the skip button and the try button depend on
        // different ones.
        SetAdvertReady(GameModeItem::kSkipAdvert, c.advertReady);
        SetAdvertReady(GameController::kDailyTryAdvert, c.advertReady);
        Calls().calls.clear();
        panel->Show();
        host().StepFrames(2);
        EXPECT_EQ(ShownDailyButton(), "") << "nothing before the daily race is set up";
        daily->setup = true;
        host().StepFrames(2);
        EXPECT_EQ(ShownDailyButton(), c.button);
        EXPECT_EQ(Button(c.button).Interactable(), c.interactable);
        EXPECT_TRUE(Calls().Has("ShowDailyRaceProgress"));
    }
}

TEST_F(ModePanelTest, TheCoinTryPaysAtTheTapWhateverTheButtonShowedAndOnlyForALaunch) {
    Build({.stage = 3, .coins = 600});
    BuildPanel();
    daily->canRace = false;
    panel->Show();
    host().StepFrames(2);
    ASSERT_EQ(ShownDailyButton(), "_btnCoinStartDailyMode");
    ASSERT_TRUE(Button("_btnCoinStartDailyMode").Interactable());

    // Leaves 400 coins, under the price of 500, although the button was last seen as pressable.
    // The tap itself has to check the balance.
    wallet->AddCoins(-200);  // spent elsewhere while the panel is up
    Click("_btnCoinStartDailyMode");
    EXPECT_EQ(wallet->GetCurrentCoins(), 400) << "refused: nothing spent, never below zero";
    EXPECT_EQ(tipsText->GetText(), CoinsController::kNotEnoughCoins);
    EXPECT_FALSE(game->IsLaunching());

    wallet->AddCoins(600);
    Click("_btnCoinStartDailyMode");
    EXPECT_EQ(wallet->GetCurrentCoins(), 500);
    EXPECT_TRUE(game->IsDailyModeActive());
    EXPECT_TRUE(game->IsLaunching());
    // The 500 coins left would pay for another try, so the unchanged balance after this tap shows
    // that the launch blocks it, not a lack of coins.
    Click("_btnCoinStartDailyMode");
    Click("_btnCoinSkipStartDailyMode");
    Click("_btnStartClassic");
    EXPECT_EQ(wallet->GetCurrentCoins(), 500) << "mode buttons do nothing while the launch holds";
    EXPECT_EQ(Calls().Count("ClickOnPlay"), 1u);
}

TEST_F(ModePanelTest, TheDaySkipForCoinsSkipsAndLaunches) {
    Build({.stage = 3, .coins = 3000});
    BuildPanel();
    daily->canRace = false;
    daily->finishedDay = true;
    Click("_btnCoinSkipStartDailyMode");
    // The skip costs 2500, which leaves 500 of the 3000.
    EXPECT_EQ(wallet->GetCurrentCoins(), 500);
    // The day has to be skipped before the launch, so that the race that starts belongs to the new
    // day.
    EXPECT_LT(Calls().IndexOf("SkipDay false"), Calls().IndexOf("ClickOnPlay"));
}

TEST_F(ModePanelTest, TheAdvertTryLaunchesOnceAndAFailedAdvertShowsTheToast) {
    Build({.stage = 3});
    BuildPanel();
    daily->canRace = false;
    Click("_btnVideoStartDailyMode");
    // Pressed again before the advert has ended: one advert is opened, and one launch follows from
    // it.
    Click("_btnVideoStartDailyMode");
    EXPECT_EQ(layer.CallsTo("openAd").size(), 1u);
    host().StepSeconds(1.2);
    EXPECT_EQ(Calls().Count("ClickOnPlay"), 1u);
    EXPECT_TRUE(game->IsDailyModeActive());
    // The launch holds until the end screen closes, and the mode buttons do nothing until then;
    // without this the click below would be ignored.
    CloseEndScreen();

    SetAdvertReady(GameModeItem::kSkipAdvert, true, 1);
    // A finished day calls for the skip, which the failed advert must not carry out.
    daily->finishedDay = true;
    Click("_btnVideoSkipStartDailyMode");
    host().StepSeconds(1.2);
    EXPECT_FALSE(Calls().Has("SkipDay false"));
    EXPECT_EQ(tipsText->GetText(), "广告尚未准备好");
}

TEST_F(ModePanelTest, TheClassicButtonLeavesTheDailyViewAndTheChaosButtonOpensTheRandomMatch) {
    Build({.stage = 3});
    BuildPanel();
    // The match panel is created before the click, since the chaos button makes an existing panel
    // visible.
    auto& match = platform::SceneObject::Create("RandomMatch").AddComponent<RandomMatchPanelController>();
    game->SetDailyMode(true);
    Click("_btnStartChaosMode");
    EXPECT_TRUE(match.IsVisible());
    // Opening the match panel is not a launch yet, which is why the classic button below still
    // responds.
    EXPECT_FALSE(game->IsLaunching());
    Click("_btnStartClassic");
    EXPECT_FALSE(game->IsDailyModeActive());
    EXPECT_EQ(game->GetPlayMode(), PlayMode::normal);
    EXPECT_TRUE(game->IsLaunching());
    EXPECT_TRUE(daily->canRace) << "a classic race uses no daily try";
}

}  // namespace

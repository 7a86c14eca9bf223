// The screens of the shipped game scene, driven through their widgets: the menu of each kind of stage, the texts of
// the end screens, the key steps, the chaos rewards behind their advert, the eagle's count-down and the waits the
// menu leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/skills/NewSubPopupSkillController.h"
#include "game/screens/skills/SubPopupSkillController.h"
#include "platform/loop/Host.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "tests/game/screens/ScreensSupport.h"

using screenstest::GameWorld;

TEST(UiControllerTexts, PlaceLettersAndMenuStageTexts) {
    const std::pair<int, const char*> places[] = {{1, "ST"},   {2, "ND"},   {3, "RD"},   {4, "TH"},   {11, "TH"},
                                                  {12, "TH"},  {13, "TH"},  {21, "ST"},  {22, "ND"},  {23, "RD"},
                                                  {101, "ST"}, {111, "TH"}, {112, "TH"}, {1013, "TH"}};
    for (const auto& [place, letter] : places) EXPECT_EQ(UiController::RankLetter(place), letter) << place;
    const std::pair<int, const char*> stages[] = {
        {0, "1/100"}, {4, "5/100"}, {98, "99/100"}, {99, "100/200"}, {199, "200/300"}};
    for (const auto& [stage, text] : stages) EXPECT_EQ(UiController::MenuStageText(stage), text) << stage;
}

TEST(Screens, TheFirstStagesMenuShowsTheGuideAndNoneOfTheExtras) {
    struct Case {
        int stage;
        bool extras;  // shop and daily buttons, mode panel, banner
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{5, true}}) {
        SCOPED_TRACE(c.stage);
        GameWorld world(c.stage);
        world.host().StepSeconds(0.5);
        EXPECT_EQ(world.Shown("UI/Menu/ShopButton"), c.extras);
        EXPECT_EQ(world.Shown("UI/Menu/DailyButton"), c.extras);
        EXPECT_EQ(world.Shown("UI/Menu/GameMode"), c.extras);
        EXPECT_EQ(world.Shown("UI/Menu/GuideClassic"), !c.extras);
        EXPECT_EQ(world.At("UI/Menu/DailyButton").GetComponent<platform::Button>()->IsInteractable(), c.extras);
        EXPECT_EQ(world.CallsOf("openAd", "banner"), c.extras ? 1u : 0u);
        EXPECT_EQ(world.TextAt("UI/Menu/Stage"), UiController::MenuStageText(c.stage));
    }
}

TEST(Screens, AfterAChaosRaceTheMenuShowsTheStoredStage) {
    GameWorld world(3);
    world.Screens().MenuPanel(GameController::kChaosMenuStage);
    EXPECT_EQ(world.TextAt("UI/Menu/Stage"), "4/100");
    EXPECT_EQ(world.TextAt("UI/Game/Stage"), "4");
}

TEST(Screens, TheEndScreenShowsThePlaceAndTheKeysEarned) {
    struct Case {
        bool win;
        int place;
        int keys;
        const char* shown;
    };
    // No keys after a loss, and more keys than steps, must both leave every step in a state.
    for (const Case c : {Case{true, 1, 1, "1ST"}, Case{false, 4, 0, "4TH"}, Case{true, 1, 3, "1ST"},
                         Case{true, 1, 7, "1ST"}, Case{false, 2, 2, "2ND"}}) {
        SCOPED_TRACE(c.shown);
        GameWorld world(3);
        world.Screens().EndGamePanel(c.win, c.place, c.keys, false);
        EXPECT_TRUE(world.Screens().IsEndGamePanelActive());
        EXPECT_EQ(world.Screens().ShownPlace(), c.shown);
        EXPECT_EQ(world.Shown("UI/EndGame/Win"), c.win);
        EXPECT_EQ(world.Shown("UI/EndGame/Lose"), !c.win);
        EXPECT_TRUE(world.Shown("UI/EndGame/Continue"));
        for (int step = 0; step < 3; ++step) {
            EXPECT_EQ(world.Shown("UI/EndGame/Keys/Step" + std::to_string(step) + "/On"), step < c.keys) << step;
        }
    }
}

TEST(Screens, TheContinueButtonReturnsToTheMenuThroughTheClosingAnimation) {
    GameWorld world(3);
    world.Screens().EndGamePanel(false, 3, 0, false);
    ASSERT_TRUE(world.Click("UI/EndGame/Continue"));
    world.host().StepFrames(3);
    EXPECT_FALSE(world.Screens().IsEndGamePanelActive());
    EXPECT_TRUE(world.Screens().IsMenuActive());
    EXPECT_EQ(world.CallsOf("openAd", "level_win"), 1u);
}

TEST(Screens, TheEaglesCountDownShowsEachDigitInTurn) {
    GameWorld world(3);
    world.Screens().GamePanel(PlayMode::chaos_Eagle);
    world.Screens().ShowEagleCountDown();
    const std::pair<double, const char*> steps[] = {{0.5, "Three"}, {1.0, "Two"}, {1.0, "One"}, {1.0, nullptr}};
    for (const auto& [seconds, digit] : steps) {
        world.host().StepSeconds(seconds);
        EXPECT_EQ(world.Shown("UI/Game/EagleCountDown"), digit != nullptr);
        for (const char* each : {"Three", "Two", "One"}) {
            const bool shown = world.At(std::string("UI/Game/EagleCountDown/") + each).IsActiveSelf();
            EXPECT_EQ(shown, digit != nullptr && std::string(digit) == each) << each;
        }
    }
}

// A channel without the bullet-screen or game-centre panel must not gather one more wait at each return to the menu.
TEST(Screens, ReturnsToTheMenuLeaveNoWaitsBehind) {
    GameWorld world(5);
    // The start-up's own waits (the trusted clock's among them) are over by then.
    world.host().StepSeconds(2);
    const size_t running = world.host().Scenes().Routines().RunningCount();
    for (int i = 0; i < 5; ++i) world.Screens().MenuPanel(5);
    world.host().StepSeconds(1);
    EXPECT_EQ(world.host().Scenes().Routines().RunningCount(), running);
}

// The chaos end screen: the plain reward, and three times it behind the "double_mfzs" advert.
struct ChaosEnd : GameWorld {
    // The chaos end screen of a win, the triple reward's advert ending with the result.
    explicit ChaosEnd(int advertResult)
        : GameWorld([advertResult](platform::DeviceProfile& profile) {
              profile.placements[UiController::kChaosTripleAdvert].result = advertResult;
          }) {
        Load(3);
        Screens().ChaosEndGamePanel(true);
    }
    bool Closed() { return !Screens().IsChaosEndGamePanelActive() && Screens().IsMenuActive(); }
};

TEST(ChaosRewards, ThePlainRewardShowsLaterWhenTheAdvertIsReady) {
    ChaosEnd world(0);
    EXPECT_TRUE(world.Shown("UI/ChaosEndGame/TripleReward"));
    EXPECT_FALSE(world.Shown("UI/ChaosEndGame/Reward"));
    EXPECT_EQ(world.TextAt("UI/ChaosEndGame/RewardText"), "100");
    world.host().StepSeconds(1.6);
    ASSERT_TRUE(world.Click("UI/ChaosEndGame/Reward"));
    EXPECT_EQ(world.Coins(), 100);
    EXPECT_TRUE(world.Closed());
}

TEST(ChaosRewards, TappingTheTripleRewardTwiceBeforeTheAdvertEndsPaysOnce) {
    ChaosEnd world(0);
    ASSERT_TRUE(world.Click("UI/ChaosEndGame/TripleReward"));
    EXPECT_TRUE(world.Click("UI/ChaosEndGame/TripleReward"));
    world.host().StepSeconds(1.5);
    EXPECT_EQ(world.Coins(), 300);
    EXPECT_TRUE(world.Closed());
}

TEST(ChaosRewards, AFailedTripleAdvertKeepsTheScreenWithThePlainRewardToTake) {
    ChaosEnd world(1);
    ASSERT_TRUE(world.Click("UI/ChaosEndGame/TripleReward"));
    world.host().StepSeconds(1.6);
    EXPECT_EQ(world.Coins(), 0);
    EXPECT_TRUE(world.Screens().IsChaosEndGamePanelActive());
    EXPECT_EQ(world.CallsOf("showToast", "广告尚未准备好"), 1u);
    ASSERT_TRUE(world.Click("UI/ChaosEndGame/Reward"));
    EXPECT_EQ(world.Coins(), 100);
    EXPECT_TRUE(world.Closed());
}

// With the triple toggle on, the reward waits for the advert's result instead of closing at once with nothing.
TEST(ChaosRewards, TheToggledRewardWaitsForItsAdvert) {
    struct Case {
        int advertResult;
        int32_t coins;  // once the advert has ended
        bool closed;    // the screen, once the advert has ended
        const char* text;
    };
    for (const Case c : {Case{0, 300, true, "300"}, Case{1, 0, false, "100"}}) {
        SCOPED_TRACE(c.advertResult);
        ChaosEnd world(c.advertResult);
        world.host().StepSeconds(1.6);
        ASSERT_TRUE(world.Click("UI/ChaosEndGame/TripleToggle"));
        EXPECT_EQ(world.TextAt("UI/ChaosEndGame/RewardText"), "300");
        ASSERT_TRUE(world.Click("UI/ChaosEndGame/Reward"));
        EXPECT_TRUE(world.Click("UI/ChaosEndGame/Reward"));
        EXPECT_EQ(world.Coins(), 0);
        EXPECT_TRUE(world.Screens().IsChaosEndGamePanelActive());
        world.host().StepSeconds(1.5);
        EXPECT_EQ(world.Coins(), c.coins);
        EXPECT_EQ(world.Closed(), c.closed);
        EXPECT_EQ(world.TextAt("UI/ChaosEndGame/RewardText"), c.text);
        if (!c.closed) {
            EXPECT_FALSE(world.At("UI/ChaosEndGame/TripleToggle").GetComponent<platform::Toggle>()->IsOn());
            ASSERT_TRUE(world.Click("UI/ChaosEndGame/Reward"));
            EXPECT_EQ(world.Coins(), 100);
            EXPECT_TRUE(world.Closed());
        }
    }
}

// On "oppo" the end screen opens the "level_win" advert as it shows; its end replays the screen's entry, but only
// while the screen is still up: an advert that ends after the player went on must not bring it back over the menu.
TEST(Screens, TheOppoEndScreenAdvertReplaysTheScreenOnlyWhileItIsUp) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "left before the advert ended" : "still on the end screen");
        GameWorld world(3, [](platform::DeviceProfile& profile) { profile.channel = "oppo"; });
        world.Screens().EndGamePanel(true, 1, 2, false);
        EXPECT_EQ(world.CallsOf("openAd", "level_win"), 1u);
        if (leave) {
            ASSERT_TRUE(world.Click("UI/EndGame/Continue"));
            world.host().StepFrames(3);
        }
        world.host().StepSeconds(1.5);
        EXPECT_EQ(world.Screens().IsEndGamePanelActive(), !leave);
        if (leave) {
            EXPECT_TRUE(world.Screens().IsMenuActive());
        } else {
            EXPECT_TRUE(world.Shown("UI/EndGame/Keys/Step1/On"));
        }
    }
}

TEST(Screens, TheHuaweiMenuShowsItsOwnLogo) {
    GameWorld world(0, [](platform::DeviceProfile& profile) { profile.channel = "huawei"; });
    EXPECT_NE(world.At("UI/Menu/TitleLogo").GetComponent<platform::Image>()->GetSprite(), nullptr);
}

TEST(Screens, TheChickIconsChangeOneAtATime) {
    GameWorld world(3);
    UiController& screens = world.Screens();
    screens.GamePanel(PlayMode::chaos_Eagle);
    screens.SetChickIconActive(true, false);
    auto shown = [&world] {
        std::string icons;
        for (int i = 1; i <= 4; ++i) icons += world.Shown("UI/Game/Chicks/Chick" + std::to_string(i)) ? '1' : '0';
        return icons;
    };
    EXPECT_EQ(shown(), "0000");
    for (const char* expected : {"1000", "1100", "1110", "1111", "1111"}) {
        screens.SetChickState(true);
        EXPECT_EQ(shown(), expected);
    }
    screens.SetChickState(false);
    EXPECT_EQ(shown(), "0111");
    screens.SetChickIconActive(false, true);
    EXPECT_FALSE(world.Shown("UI/Game/Chicks"));
}

// Regaining focus or resuming replays the end screen's entry with the keys it showed; the screen's shape is checked
// every tenth of a second.
TEST(Screens, FocusReplaysTheEndScreenAndTheScreensShapeIsFollowed) {
    GameWorld world(3);
    world.Screens().EndGamePanel(true, 1, 2, false);
    world.host().SetFocus(false);
    world.host().SetFocus(true);
    world.host().SetPaused(true);
    world.host().SetPaused(false);
    world.host().StepFrames(1);
    EXPECT_TRUE(world.Screens().IsEndGamePanelActive());
    EXPECT_TRUE(world.Shown("UI/EndGame/Keys/Step1/On"));
    EXPECT_FALSE(world.Shown("UI/EndGame/Keys/Step2/On"));

    EXPECT_EQ(world.Screens().ResolutionType, 0);
    world.runtime->GetDevice().SetScreenSize(1200, 1600);
    world.host().StepSeconds(0.2);
    EXPECT_EQ(world.Screens().ResolutionType, 1);
}

// From stage index 2 a classic race is first offered the skill video popup while its advert is ready; the race
// starts once the popup closes (its exit button shows 2 s after it opens). Without the advert it starts at once.
TEST(Screens, AClassicRaceFromStageTwoWaitsForTheSkillVideoOffer) {
    struct Case {
        const char* what;
        bool advertReady;
        bool offered;
    };
    for (const Case c : {Case{"the advert ready", true, true}, Case{"no advert", false, false}}) {
        SCOPED_TRACE(c.what);
        GameWorld world(
            3, [&c](platform::DeviceProfile& profile) { profile.placements["level_up_mfzs"].ready = c.advertReady; });
        ASSERT_NE(GameController::Instance(), nullptr);
        ASSERT_NE(NewSubPopupSkillController::Instance(), nullptr);
        GameController& game = *GameController::Instance();
        world.host().StepSeconds(1);
        ASSERT_TRUE(world.Click("UI/Menu/GameMode/Classic"));
        world.host().StepFrames(3);
        EXPECT_EQ(game.IsInGame(), !c.offered);
        EXPECT_EQ(NewSubPopupSkillController::Instance()->IsVisible(), c.offered);
        if (!c.offered) continue;
        EXPECT_FALSE(world.Click("UI/PopupVideoSkill/BottomPart/BtnExit")) << "the exit button waits 2 s";
        world.host().StepSeconds(2);
        EXPECT_FALSE(game.IsInGame());
        ASSERT_TRUE(world.Click("UI/PopupVideoSkill/BottomPart/BtnExit"));
        world.host().StepFrames(1);
        EXPECT_TRUE(game.IsInGame());
        EXPECT_FALSE(NewSubPopupSkillController::Instance()->IsVisible());
    }
}

TEST(Screens, TheMenusSkillButtonOpensTheSkillPopup) {
    GameWorld world(3);
    world.host().StepSeconds(0.5);
    ASSERT_NE(SubPopupSkillController::Instance(), nullptr);
    ASSERT_FALSE(SubPopupSkillController::Instance()->IsVisible());
    ASSERT_TRUE(world.Click("UI/Menu/SkillButton"));
    EXPECT_TRUE(SubPopupSkillController::Instance()->IsVisible());
}

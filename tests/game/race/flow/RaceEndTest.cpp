// The end of a race in each mode, with its rewards, statistics and saved stage, and the way back to the menu.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "channel/features/LuckyDrawDataCache.h"
#include "channel/features/LuckyDrawPanelController.h"
#include "channel/features/PopupLimitBoxController.h"
#include "marketing/CrossPromotionSquare.h"
#include "tests/channel/features/FeatureSupport.h"
#include "tests/game/race/FlowSupport.h"

namespace {

using flowtest::Calls;
using flowtest::FlowTest;
using flowtest::Text;

// A race ended with the player `ahead` places behind (normal mode), or by a chaos result.
struct EndCase {
    // Becomes the last part of the test's name through the lambda at INSTANTIATE_TEST_SUITE_P, so
    // it must be unique in the table and hold only letters, digits and underscores.
    const char* what;
    int stage;
    bool daily;
    PlayMode mode;
    int ahead;  // bots in front of the player; chaos: 1 for the player's win, 0 for a loss
    // The stage expected in the store after the race. Only a normal win outside the daily mode
    // moves it: "stage1" goes from 0 to 1, while "dailyWon" stays at 3.
    int storedStage;
    // Whole argument lists as the calls record them. The level is named one above the stage index,
    // so stage 0 reports "L_1". Daily and chaos races report neither a finish nor a failure.
    std::vector<std::string> finishes;
    std::vector<std::string> fails;
    // A null status means that no "end game" event may be sent at all; the three texts after it
    // are then not looked at.
    const char* status;  // of "end game", or none
    const char* score;
    const char* deathItem;
    const char* completion;
    const char* endScreen;
    // What IsLost() must answer. A chaos loss leaves it false, as "chickLost" shows; a daily race
    // with a bot in front sets it.
    bool lost;
    int luckyDrawWins;
};

class RaceEndTest : public FlowTest, public ::testing::WithParamInterface<EndCase> {
protected:
    // Plays one race from the build to its result, leaving the checks to the test body. It has to
    // return void because ASSERT_TRUE leaves the function with a plain return.
    void Race(const EndCase& c) {
        Build({.stage = c.stage});
        // The probe is registered before the race so that it can record which skins the race end
        // locks again.
        featureShop = &platform::SceneObject::Create("FeatureShop").AddComponent<featuretest::ShopProbe>();
        FeatureShop::Register(*featureShop);
        platform::SceneObject::Create("LimitBox").AddComponent<PopupLimitBoxController>();
        platform::SceneObject::Create("LuckyDraw").AddComponent<LuckyDrawPanelController>();
        // Plants a lent skin. Without it the test could not tell a race end that takes the suit
        // back from one that does nothing.
        store().SetString("LimitBoxKey0", "skin_lent");
        // The daily flag is separate from the play mode: the daily rows also carry
        // PlayMode::normal and start through PlayClassicMode below.
        if (c.daily) game->SetDailyMode(true);
        if (c.mode == PlayMode::normal) {
            game->PlayClassicMode();
        } else {
            game->PlayChaosMode(c.mode);
        }
        LaunchAndPlay();
        ASSERT_TRUE(game->IsInGame());
        if (c.mode == PlayMode::normal) {
            // The place is one more than the bots in front: with `ahead` 2 the player comes third,
            // which "stage6Lost" finds again as the "3" of its failLevel arguments.
            Finish(c.ahead);
        } else if (c.ahead > 0) {
            director->PlayerEagleWin();
        } else {
            director->AIEagleWin();
        }
        host().StepSeconds(0.3);
    }

    featuretest::ShopProbe* featureShop = nullptr;
};

TEST_P(RaceEndTest, EachRaceEndGrantsSavesAndReportsItsResult) {
    const EndCase& c = GetParam();
    Race(c);
    EXPECT_FALSE(game->IsInGame());
    EXPECT_FALSE(game->IsUpdatingCamera());
    // The store and the running game are compared separately, since a stage raised in only one of
    // them would show up as a wrong stage later on.
    EXPECT_EQ(StoredStage(), c.storedStage);
    EXPECT_EQ(game->GetCurrentStage(), c.storedStage);
    EXPECT_EQ(ArgsOf("finishLevel"), c.finishes);
    EXPECT_EQ(ArgsOf("failLevel"), c.fails);
    const auto* ended = analytics->Last("end game");
    // Works in both directions: an event that is missing and an event that nobody expected both
    // stop the test here, before the pointer is used.
    ASSERT_EQ(ended != nullptr, c.status != nullptr);
    if (ended) {
        EXPECT_EQ(Text(ended->parameters.at("status")), c.status);
        EXPECT_EQ(Text(ended->parameters.at("score")), c.score);
        EXPECT_EQ(Text(ended->parameters.at("death item")), c.deathItem);
        EXPECT_EQ(Text(ended->parameters.at("completion")), c.completion);
    }
    EXPECT_TRUE(Calls().Has(c.endScreen));
    EXPECT_EQ(game->IsLost(), c.lost);
    // The key is tied to the stage moving on, not to the win itself, so a won daily or eagle race
    // gives none.
    EXPECT_EQ(Calls().Count("WinKey"), c.storedStage > c.stage ? 1u : 0u);
    EXPECT_EQ(store().GetInt(LuckyDrawDataCache::kChallengeCounts), c.luckyDrawWins);
    if (c.daily) {
        EXPECT_TRUE(Calls().Has(c.lost ? "FinishRace false" : "FinishRace true"));
    }
    // Every race end takes the lent suit back and ends the temporary skill.
    EXPECT_EQ(featureShop->locked, std::vector<std::string>{"skin_lent"});
    EXPECT_FALSE(store().HasKey("LimitBoxKey0"));
    // Exactly one call, so a race end that ran its clean-up twice would fail here.
    EXPECT_EQ(Calls().Count("LoseSkill"), 1u);
    EXPECT_EQ(wallet->GetCurrentCoins(), 0) << "a race grants no coins itself";
}

// clang-format off
const EndCase kEndCases[] = {
    {"stage1", 0, false, PlayMode::normal, 2, 1, {R"("L_1", "1")"}, {}, nullptr, "", "", "",
     "EndGamePanel true 1 1 false", false, 0},
    {"stage2", 1, false, PlayMode::normal, 0, 2, {R"("L_2", "1")"}, {}, nullptr, "", "", "",
     "EndGamePanel true 1 1 false", false, 0},
    {"stage3", 2, false, PlayMode::normal, 0, 3, {R"("L_3", "1")"}, {}, nullptr, "", "", "",
     "EndGamePanel true 1 1 false", false, 1},
    {"stage6Lost", 5, false, PlayMode::normal, 2, 5, {}, {R"("L_6", "3")"}, "FAIL", "5", "3", "0",
     "EndGamePanel false 3 0 false", true, 0},
    // The stage read back from the store saturates at the largest int; its level is still named one further.
    {"lastStageLost", INT_MAX, false, PlayMode::normal, 2, INT_MAX, {}, {R"("L_2147483648", "3")"}, "FAIL",
     "2147483600", "3", "0", "EndGamePanel false 3 0 false", true, 0},
    {"dailyLost", 3, true, PlayMode::normal, 1, 3, {}, {}, "COMPLETE", "4", "2", "63", "DailyEndGamePanel", true, 0},
    {"dailyWon", 3, true, PlayMode::normal, 0, 3, {}, {}, "COMPLETE", "4", "1", "63", "DailyEndGamePanel", false, 0},
    {"eagleWon", 3, false, PlayMode::chaos_Eagle, 1, 3, {}, {}, nullptr, "", "", "", "ChaosEndGamePanel true", false,
     0},
    {"chickLost", 3, false, PlayMode::chaos_Chick, 0, 3, {}, {}, nullptr, "", "", "", "ChaosEndGamePanel false",
     false, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Modes, RaceEndTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The result of one race decides the nerf of the next. Third place in race 0 makes race 1 start
// nerfed; the win in race 1 clears it again for race 2. The first race has no loss before it and
// starts plain.
TEST_F(FlowTest, OnlyTheRaceAfterALossStartsWithTheBotsNerfed) {
    Build({.stage = 6});
    const bool expected[] = {false, true, false};
    const int ahead[] = {2, 0, 0};
    for (int race = 0; race < 3; ++race) {
        SCOPED_TRACE(race);
        // Cleared by hand before each launch, so that the flag read below can only come from this
        // launch and not from the race before.
        for (auto* bot : bots) bot->nerfed = false;
        game->PlayClassicMode();
        LaunchAndPlay();
        for (auto* bot : bots) EXPECT_EQ(bot->nerfed, expected[race]);
        Finish(ahead[race]);
        CloseEndScreen();
    }
}

TEST_F(FlowTest, TheEndScreenReturnsToTheMenuWithTheNewStagesTrack) {
    Build({.stage = 3});
    game->PlayClassicMode();
    LaunchAndPlay();
    Finish(0);
    // Drops what the launch and the race recorded, so that the order checked below belongs to the
    // way back alone.
    Calls().calls.clear();
    CloseEndScreen();
    // The win moved stage 3 to 4, and both the new track and the menu must already use 4. The
    // track is spawned before the menu opens.
    Calls().ExpectInOrder({"SpawnStage 4", "MenuPanel 4", "camera.Reset", "egg.Show"});
    EXPECT_TRUE(game->IsUpdatingCamera());
    EXPECT_FALSE(game->IsLaunching());
    EXPECT_FALSE(Calls().Has("ClickOnDailyRaces"));

    // The chaos end screen goes to the menu by itself: the menu reads the stored stage.
    game->PlayChaosMode(PlayMode::chaos_Eagle);
    LaunchAndPlay();
    director->PlayerEagleWin();
    Calls().calls.clear();
    // Called directly instead of through CloseEndScreen. The eagle win did not change the stored
    // stage, so the track is still the one of stage 4 from the classic win above.
    game->GoToMenu(true);
    EXPECT_TRUE(Calls().Has("MenuPanel 9999"));
    EXPECT_TRUE(Calls().Has("SpawnStage 4"));
}

// The first close only takes the end screen away, because the chest room is still open. The second
// close reaches the menu, and PopupHandler() turns from true to false between the two.
TEST_F(FlowTest, AChestRoomOpenedFromTheEndScreenStaysInFrontOfTheFirstReturn) {
    Build({.stage = 3});
    game->PlayClassicMode();
    LaunchAndPlay();
    Finish(0);
    game->OpenChestroom();
    EXPECT_TRUE(game->PopupHandler());
    CloseEndScreen();
    EXPECT_TRUE(Calls().Has("CloseEndGame"));
    EXPECT_FALSE(Calls().Has("MenuPanel 4"));
    EXPECT_TRUE(game->IsLaunching()) << "no launch from behind the chest room";
    CloseEndScreen();
    EXPECT_TRUE(Calls().Has("MenuPanel 4"));
    EXPECT_FALSE(game->PopupHandler());
}

TEST_F(FlowTest, ADailyRaceReturnsToTheClassicViewAndTheThirdStageShowsTheCrossPromotion) {
    Build({.stage = 2});
    auto& square = platform::SceneObject::Create("Square").AddComponent<CrossPromotionSquare>();
    platform::SceneObject& content = square.Object().CreateChild("All");
    // Starts hidden, so the last check proves that the return to the menu switched it on.
    content.SetActive(false);
    square.AllGO = &content;

    game->SetDailyMode(true);
    game->PlayDailyMode();
    LaunchAndPlay();
    Finish(0);
    Calls().calls.clear();
    // The daily win leaves the stage at index 2, the third stage, and that is the stage the
    // promotion appears on.
    CloseEndScreen();
    EXPECT_FALSE(Calls().Has("SpawnStage 2")) << "the daily view keeps its own track";
    EXPECT_LT(Calls().IndexOf("TriggerSwape"), Calls().IndexOf("ClickOnDailyRaces"));
    EXPECT_FALSE(game->IsDailyModeActive());
    EXPECT_TRUE(content.IsActiveSelf());
}

TEST_F(FlowTest, AnEndWhileNoRaceRunsChangesNothing) {
    Build({.stage = 3});
    // EndGame has two forms: a number is the place in a normal race, a bool is the result of a
    // chaos race. Both must be ignored while no race runs.
    game->EndGame(1);
    game->EndGame(true);
    EXPECT_EQ(StoredStage(), 3);
    EXPECT_FALSE(Calls().Has("EndGamePanel true 1 1 false"));
    EXPECT_FALSE(Calls().Has("ChaosEndGamePanel true"));

    game->PlayClassicMode();
    LaunchAndPlay();
    Finish(0);
    game->EndGame(1);  // a second report of the same race
    // One win takes stage 3 to 4. A second report that got through would give 5 and a second key.
    EXPECT_EQ(StoredStage(), 4);
    EXPECT_EQ(Calls().Count("WinKey"), 1u);
}

}  // namespace

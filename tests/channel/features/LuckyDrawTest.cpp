// The lucky draw: first places counted toward the day's two tasks, the end screen's notice, the day change, and
// the notice board that tells of a waiting draw.
#include <gtest/gtest.h>

#include <string>

#include "channel/features/CallBoardPanelController.h"
#include "channel/features/LuckyDrawDataCache.h"
#include "channel/features/LuckyDrawPanelController.h"
#include "platform/ui/Canvas.h"
#include "tests/channel/features/FeatureSupport.h"

namespace {

using featuretest::FeatureTest;
using Cache = LuckyDrawDataCache;

class LuckyDrawTest : public FeatureTest {
protected:
    // The stored counters, then the panel made with them (the device's day is 2026-07-01).
    LuckyDrawPanelController& Panel(int counted, int tasksDone, int drawsLeft, const char* day = "2026-07-01") {
        Store().SetInt(Cache::kChallengeCounts, counted);
        Store().SetInt(Cache::kChallengePerDayTimes, tasksDone);
        Store().SetInt(Cache::kLeftLuckyDrawTimes, drawsLeft);
        Store().SetInt(Cache::kAccuLuckyDrawTimes, drawsLeft);
        Store().SetString(Cache::kMissionDate, day);
        return platform::SceneObject::Create("LuckyDraw").AddComponent<LuckyDrawPanelController>();
    }
};

TEST_F(LuckyDrawTest, TwentyFirstPlacesEarnADrawAndTheNextTaskAsksThirty) {
    LuckyDrawPanelController& panel = Panel(18, 0, 0);
    panel.WinGame();
    EXPECT_EQ(Store().GetInt(Cache::kChallengeCounts), 19);
    EXPECT_FALSE(panel.HasLotteryTimes());
    panel.WinGame();
    EXPECT_EQ(Store().GetInt(Cache::kChallengeCounts), 0);
    EXPECT_EQ(Store().GetInt(Cache::kLeftLuckyDrawTimes), 1);
    EXPECT_EQ(Store().GetInt(Cache::kChallengePerDayTimes), 1);
    EXPECT_TRUE(panel.HasLotteryTimes());
    EXPECT_EQ(panel.CurLotteryNeedWinTimes(), 30);

    Store().SetInt(Cache::kChallengeCounts, 29);
    panel.WinGame();
    EXPECT_FALSE(panel.HasChanceToday()) << "two tasks a day";
    panel.WinGame();
    EXPECT_EQ(Store().GetInt(Cache::kChallengeCounts), 0) << "nothing counts once the day's tasks are done";
}

TEST_F(LuckyDrawTest, TheEndScreenNoticeTellsWhatIsMissing) {
    struct Case {
        int counted, tasksDone, drawsLeft;
        const char* day;
        bool win;
        const char* text;
    } cases[] = {
        {5, 0, 0, "2026-07-01", true, "挑战成功，距离抽奖还差<color=red>15</color>次第一名"},
        {5, 1, 1, "2026-07-01", false, "挑战失败，距离抽奖还差<color=red>25</color>次第一名"},
        {0, 1, 1, "2026-07-01", true, "<color=red>抽奖任务已完成，请前往抽奖</color>"},
        {0, 2, 0, "2026-07-01", true, "<color=red>抽奖任务已全部完成，请明日再来</color>"},
        {5, 0, 0, "2026-07-02", true, ""},  // the device's date lies before the stored day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LuckyDrawPanelController& panel = Panel(c.counted, c.tasksDone, c.drawsLeft, c.day);
        EXPECT_EQ(panel.ShowLeftWinTimesForLotteryTips(c.win), c.text);
        panel.Object().Destroy();
        host().StepFrames(1);
    }
}

TEST_F(LuckyDrawTest, ANewDayStartsTheDaysCountersAgainAndKeepsOlderSavesReadable) {
    LuckyDrawPanelController& panel = Panel(7, 2, 1, "2026-6-30");
    EXPECT_EQ(Store().GetInt(Cache::kChallengeCounts), 0);
    EXPECT_EQ(Store().GetInt(Cache::kChallengePerDayTimes), 0);
    EXPECT_EQ(Store().GetInt(Cache::kLeftLuckyDrawTimes), 0);
    EXPECT_EQ(Store().GetString(Cache::kMissionDate), "2026-07-01");
    EXPECT_TRUE(panel.HasChanceToday());
}

TEST_F(LuckyDrawTest, ThePanelShowsFromTheThirdStageInThePrizeEditionWhileTheDateIsCorrect) {
    struct Case {
        int stage;
        bool vessa;
        const char* day;
        bool shown;
    } cases[] = {
        {2, true, "2026-07-01", true},
        {1, true, "2026-07-01", false},
        {5, false, "2026-07-01", false},
        {5, true, "2026-08-01", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        game->stage = c.stage;
        game->vessa = c.vessa;
        LuckyDrawPanelController& panel = Panel(0, 0, 0, c.day);
        panel.ShowWithCondition();
        EXPECT_EQ(panel.IsVisible(), c.shown);
        panel.Object().Destroy();
        host().StepFrames(1);
    }
}

TEST_F(LuckyDrawTest, TheNoticeBoardShowsOnTopOnlyWhileADrawWaitsAndOnlyOnce) {
    platform::SceneObject& boardObject = platform::SceneObject::Create("CallBoard");
    platform::Canvas& canvas = boardObject.AddComponent<platform::Canvas>();
    CallBoardPanelController& board = boardObject.AddComponent<CallBoardPanelController>();
    board.Show();
    EXPECT_FALSE(board.IsVisible()) << "no lucky draw panel yet";

    LuckyDrawPanelController& panel = Panel(19, 0, 0);
    board.Show();
    EXPECT_FALSE(board.IsVisible());
    panel.WinGame();
    board.Show();
    EXPECT_TRUE(board.IsVisible());
    EXPECT_EQ(canvas.SortingOrder(), 3);
    board.Hide();
    board.Show();
    EXPECT_FALSE(board.IsVisible()) << "the notice was shown once";
}

}  // namespace

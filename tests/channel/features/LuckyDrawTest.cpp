// The lucky draw: first places counted toward the day's two tasks, the end screen's notice, the day change, and
// the notice board that tells of a waiting draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "channel/features/CallBoardPanelController.h"
#include "channel/features/LuckyDrawDataCache.h"
#include "channel/features/LuckyDrawPanelController.h"
#include "channel/features/ReceivePointsPanelController.h"
#include "channel/features/WinPrizePanelController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/channel/features/FeatureSupport.h"

namespace {

using featuretest::FeatureTest;
using Cache = LuckyDrawDataCache;

// Drives the panels through the counters in the store. Panel() gives a bare controller for tests
// of the rules, PanelWithParts() adds the texts and buttons that the display tests read.
class LuckyDrawTest : public FeatureTest {
protected:
    // The stored counters, then the panel made with them (the device's day is 2026-07-01).
    LuckyDrawPanelController& Panel(int counted, int tasksDone, int drawsLeft, const char* day = "2026-07-01") {
        // The counters are written before the component is added, because creating the panel
        // already compares the stored day with the device's and may clear them. The points are not
        // touched here and carry over from one panel to the next.
        Store().SetInt(Cache::kChallengeCounts, counted);
        Store().SetInt(Cache::kChallengePerDayTimes, tasksDone);
        Store().SetInt(Cache::kLeftLuckyDrawTimes, drawsLeft);
        Store().SetInt(Cache::kAccuLuckyDrawTimes, drawsLeft);
        Store().SetString(Cache::kMissionDate, day);
        return platform::SceneObject::Create("LuckyDraw").AddComponent<LuckyDrawPanelController>();
    }
    // A panel with its parts at their paths, and the points panel beside it.
    LuckyDrawPanelController& PanelWithParts(int counted, int tasksDone, int drawsLeft) {
        Store().SetInt(Cache::kChallengeCounts, counted);
        Store().SetInt(Cache::kChallengePerDayTimes, tasksDone);
        Store().SetInt(Cache::kLeftLuckyDrawTimes, drawsLeft);
        Store().SetInt(Cache::kAccuLuckyDrawTimes, drawsLeft);
        Store().SetString(Cache::kMissionDate, "2026-07-01");
        platform::SceneObject& object = platform::SceneObject::Create("LuckyDraw");
        // Inactive until all children are in place, so the controller finds its parts when the
        // object is switched on at the end.
        object.SetActive(false);
        // The two paths under "Tips" share one parent, since Text() makes only the parts that are
        // still missing.
        for (const char* path : {"Tips/Text", "Tips/FinishText", "MyPoints/Value", "GetRewardTips"}) Text(object, path);
        for (const char* name : {"RewardInfo", "GetReward"}) object.CreateChild(name).AddComponent<platform::Button>();
        object.CreateChild("GetRewardAsh");
        auto& panel = object.AddComponent<LuckyDrawPanelController>();
        object.SetActive(true);

        platform::SceneObject& points = platform::SceneObject::Create("ReceivePoints");
        points.SetActive(false);
        platform::SceneObject& content = points.CreateChild("Content");
        Text(content, "ImgPoint/Text");
        content.CreateChild("ImgGift");
        content.CreateChild("Button").AddComponent<platform::Button>();
        // Borrowed from the scene object, which owns the component; the tests read the kind of
        // reward from it.
        pointsPanel = &points.AddComponent<ReceivePointsPanelController>();
        points.SetActive(true);
        return panel;
    }
    static platform::Text& Text(platform::SceneObject& root, const std::string& path) {
        platform::SceneObject* at = &root;
        // Takes one name per turn. For "Tips/Text" the slash is at 4, which gives "Tips" and start
        // 5; then no slash is left, min() ends the name at 9, and start 10 ends the loop.
        for (size_t start = 0; start <= path.size();) {
            const size_t slash = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, slash - start);
            platform::SceneObject* next = at->FindChild(name, true);
            at = next ? next : &at->CreateChild(name);
            start = slash + 1;
        }
        platform::Text* text = at->GetComponent<platform::Text>();
        return text ? *text : at->AddComponent<platform::Text>();
    }
    static std::string TextAt(const platform::Component& panel, const char* path) {
        // Looks the object and its Text up without a check, so the path must be one that
        // PanelWithParts() has made.
        return panel.Object().FindChild(path, true)->GetComponent<platform::Text>()->GetText();
    }

    // Stays null in tests that use Panel().
    ReceivePointsPanelController* pointsPanel = nullptr;
};

TEST_F(LuckyDrawTest, EachDrawSpendsOneDrawAndPaysByThePointsSoFar) {
    LuckyDrawPanelController& panel = PanelWithParts(0, 0, 13);
    // The prize shrinks as the points grow: 25 until 50 are reached, 10 until 70, 5 until 80, then
    // 2. The running sums are 25, 50, 60, 70, 75, 80, 82, 84, 86, 88 and 90, and at 90 a draw pays
    // 0.
    const int expected[] = {25, 25, 10, 10, 5, 5, 2, 2, 2, 2, 2, 0};
    int64_t before = 0;
    for (size_t draw = 0; draw < std::size(expected); ++draw) {
        SCOPED_TRACE(draw);
        panel.ClickLottery();
        EXPECT_EQ(Store().GetInt(Cache::kChallengePoints) - before, expected[draw]);
        // Started with 13 draws, so 12 are left after the first, and a draw that pays 0 still
        // costs one.
        EXPECT_EQ(Store().GetInt(Cache::kLeftLuckyDrawTimes), 12 - static_cast<int64_t>(draw));
        before = Store().GetInt(Cache::kChallengePoints);
        EXPECT_EQ(pointsPanel->GetRewardType(), ReceivePointsPanelController::RewardType::Point);
    }
    EXPECT_EQ(before, 90) << "draws alone never reach the gift";
    EXPECT_EQ(TextAt(panel, "MyPoints/Value"), "90");
    // Draws left over draws earned: 12 of the 13 are spent, while the second number does not go
    // down.
    EXPECT_EQ(TextAt(panel, "GetRewardTips"), "(1/13)");
    EXPECT_EQ(CallCount("openYsAd"), std::size(expected)) << "the native advert beside each coupon";
}

TEST_F(LuckyDrawTest, ADrawNeedsACorrectDateAndADrawLeftSoAStrayClickPaysNothing) {
    LuckyDrawPanelController& panel = PanelWithParts(0, 0, 1);
    platform::SceneObject& draw = *panel.Object().FindChild("GetReward");
    // One draw for two presses, one through the event system and one by a direct call. Together
    // they may pay once, so the points end at 25 and the counter at 0, not below it.
    platform::EventSystem::Click(draw);
    panel.ClickLottery();
    EXPECT_EQ(Store().GetInt(Cache::kLeftLuckyDrawTimes), 0);
    EXPECT_EQ(Store().GetInt(Cache::kChallengePoints), 25);
    EXPECT_FALSE(draw.IsActiveSelf()) << "no draw left: the greyed button shows";
    EXPECT_TRUE(panel.Object().FindChild("GetRewardAsh", true)->IsActiveSelf());

    // The device's date lies before the stored day: nothing is drawn although a draw is left.
    Store().SetInt(Cache::kLeftLuckyDrawTimes, 1);
    // The stored day is one ahead of the device's. Such a date neither starts a new day nor allows
    // a draw, so setting the clock back gains nothing; the 25 points are those of the first panel.
    LuckyDrawPanelController& early = Panel(0, 0, 1, "2026-07-02");
    early.ClickLottery();
    EXPECT_EQ(Store().GetInt(Cache::kLeftLuckyDrawTimes), 1);
    EXPECT_EQ(Store().GetInt(Cache::kChallengePoints), 25);
}

TEST_F(LuckyDrawTest, ADamagedCounterReadsAsZeroWithAWarning) {
    struct Case {
        const char* name;
        std::function<void(platform::KeyValueStore&)> store;
    } cases[] = {
        {"negative", [](platform::KeyValueStore& s) { s.SetInt(Cache::kLeftLuckyDrawTimes, -3); }},
        {"text", [](platform::KeyValueStore& s) { s.SetString(Cache::kLeftLuckyDrawTimes, "7"); }},
        {"real", [](platform::KeyValueStore& s) { s.SetFloat(Cache::kLeftLuckyDrawTimes, 2.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel is made with sound counters and the damage is stored afterwards, so it is the
        // click that has to cope with it.
        LuckyDrawPanelController& panel = Panel(0, 0, 0);
        Store().SetInt(Cache::kChallengePoints, 0);
        c.store(Store());
        panel.ClickLottery();
        EXPECT_EQ(Store().GetInt(Cache::kChallengePoints), 0) << "no draw is left";
        // The warning names the key, which tells a reader of the log which counter was damaged.
        EXPECT_TRUE(log.Contains("LeftLuckyDrawTimes", platform::LogLevel::Warning));
        log.Clear();
        // The old panel is removed and a frame is run, so the next pass does not work beside it.
        panel.Object().Destroy();
        host().StepFrames(1);
    }
    // A damaged day count cannot index past the table of wins.
    Store().SetString(Cache::kChallengePerDayTimes, "x");
    Store().SetString(Cache::kMissionDate, "2026-07-01");
    // Made directly, since Panel() would overwrite the damaged count with a number.
    LuckyDrawPanelController& panel = platform::SceneObject::Create("L").AddComponent<LuckyDrawPanelController>();
    EXPECT_TRUE(panel.HasChanceToday());
    // The unreadable count is taken as no task done, and the first task asks for 20 wins.
    EXPECT_EQ(panel.CurLotteryNeedWinTimes(), 20);
}

TEST_F(LuckyDrawTest, TheTaskAndDrawTextsFollowTheCounters) {
    // One task is done, so the text speaks of the second one and its 30 wins, with 5 counted so
    // far.
    LuckyDrawPanelController& panel = PanelWithParts(5, 1, 1);
    EXPECT_EQ(TextAt(panel, "Tips/Text"), "抽奖任务：经典挑战获胜30次 <color=red>(5/30)</color>");
    EXPECT_TRUE(panel.Object().FindChild("Tips/Text", true)->IsActiveSelf());
    EXPECT_FALSE(panel.Object().FindChild("Tips/FinishText", true)->IsActiveSelf());
    EXPECT_EQ(TextAt(panel, "GetRewardTips"), "(1/1)");
    // One short of the second task. The win below completes it, swaps the two texts and raises
    // both draw numbers to 2; the new count is picked up from the store, not from the panel's
    // creation.
    Store().SetInt(Cache::kChallengeCounts, 29);
    panel.WinGame();
    EXPECT_FALSE(panel.Object().FindChild("Tips/Text", true)->IsActiveSelf());
    EXPECT_TRUE(panel.Object().FindChild("Tips/FinishText", true)->IsActiveSelf());
    EXPECT_EQ(TextAt(panel, "GetRewardTips"), "(2/2)");
}

TEST_F(LuckyDrawTest, ThePrizeListShowsTheLogAsPlainTextAndHidesRowsBeyondIt) {
    platform::SceneObject& object = platform::SceneObject::Create("WinPrize");
    // Switched on only after the rows' parent exists. That parent is empty, so the rows counted
    // below are made by the controller.
    object.SetActive(false);
    platform::SceneObject& rows = object.CreateChild("RewardInfoItems");
    auto& prizes = object.AddComponent<WinPrizePanelController>();
    object.SetActive(true);
    prizes.Show({{"2026-06-30 10:00", "<b>VIP</b> 周卡"}, {"2026-06-29", "月卡"}, {"2026-06-28", "年卡"}});
    ASSERT_EQ(rows.ChildCount(), 3u) << "rows made from the template";
    const platform::Text* info = rows.Child(0).FindChild("TxtInfo", true)->GetComponent<platform::Text>();
    EXPECT_EQ(info->GetText(), "<b>VIP</b> 周卡");
    // The text keeps its tags, and switching rich text off makes them show as written; otherwise
    // an entry could change the look of the list.
    EXPECT_FALSE(info->SupportRichText()) << "the server's markup is not drawn";
    // The rows are numbered from 1 on screen, so the row with index 1 shows "2".
    EXPECT_EQ(rows.Child(1).FindChild("TxtNums", true)->GetComponent<platform::Text>()->GetText(), "2");

    // The shorter list reuses the first row with new texts and hides the other two rather than
    // leaving their old entries visible.
    prizes.Show({{"2026-07-01", "周卡"}});
    EXPECT_TRUE(rows.Child(0).IsActiveSelf());
    EXPECT_FALSE(rows.Child(1).IsActiveSelf()) << "an older entry does not stay on screen";
    EXPECT_FALSE(rows.Child(2).IsActiveSelf());
    EXPECT_EQ(rows.Child(0).FindChild("TxtDate", true)->GetComponent<platform::Text>()->GetText(), "2026-07-01");
}

// The 19th win only counts. The 20th completes the task: the count returns to 0, one draw is added
// and one task is marked done, after which 30 wins are asked.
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

    // Jumps to one win before the end of the second task. The next win completes it, and the one
    // after that finds no open task and leaves the count at 0.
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
    // The missing wins are the current task's number less the count: 20 - 5 = 15 and, after one
    // task, 30 - 5 = 25. A draw in hand is announced when the count is 0 after a win; a date
    // before the stored day gives no text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LuckyDrawPanelController& panel = Panel(c.counted, c.tasksDone, c.drawsLeft, c.day);
        EXPECT_EQ(panel.ShowLeftWinTimesForLotteryTips(c.win), c.text);
        panel.Object().Destroy();
        host().StepFrames(1);
    }
}

TEST_F(LuckyDrawTest, ANewDayStartsTheDaysCountersAgainAndKeepsOlderSavesReadable) {
    // Creating the panel is enough to start the day; no other call comes before the checks. The
    // unpadded "2026-6-30" is understood as yesterday, the unused draw lapses with the counters,
    // and the day is written back in the padded form.
    LuckyDrawPanelController& panel = Panel(7, 2, 1, "2026-6-30");
    EXPECT_EQ(Store().GetInt(Cache::kChallengeCounts), 0);
    EXPECT_EQ(Store().GetInt(Cache::kChallengePerDayTimes), 0);
    EXPECT_EQ(Store().GetInt(Cache::kLeftLuckyDrawTimes), 0);
    EXPECT_EQ(Store().GetString(Cache::kMissionDate), "2026-07-01");
    EXPECT_TRUE(panel.HasChanceToday());
}

TEST_F(LuckyDrawTest, ThePanelShowsFromTheThirdStageInThePrizeEditionWhileTheDateIsCorrect) {
    // Stages count from 0, so 2 is the third. Each hidden row fails exactly one condition: the
    // stage, the edition, or a stored day that lies ahead of the device's.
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
        // Set before the panel is made, so that no part of it sees the state left by the previous
        // case.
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
    // Show() may be called at any time: without a panel, or without a draw waiting, it does
    // nothing, and these vain calls do not use up the one notice.
    board.Show();
    EXPECT_FALSE(board.IsVisible()) << "no lucky draw panel yet";

    // With 19 wins counted the board still stays hidden; the 20th earns the draw that it tells of.
    LuckyDrawPanelController& panel = Panel(19, 0, 0);
    board.Show();
    EXPECT_FALSE(board.IsVisible());
    panel.WinGame();
    board.Show();
    EXPECT_TRUE(board.IsVisible());
    // Read from the board's own canvas, which Show() lifts so that the notice lies over the other
    // canvases.
    EXPECT_EQ(canvas.SortingOrder(), 3);
    // Hiding does not make the notice due again, although the draw is still unspent.
    board.Hide();
    board.Show();
    EXPECT_FALSE(board.IsVisible()) << "the notice was shown once";
}

}  // namespace

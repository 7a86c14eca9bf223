#pragma once
// The lucky draw of the prize edition: a daily challenge of classic wins earns draws. Two tasks a day, the first
// asking 20 first places and the second 30; a completed task earns one draw and marks the notice that a draw is
// waiting. A draw spends exactly one draw and grants points by the player's points so far (the points panel shows
// them). The panel shows in the menu from the third stage on, in the prize edition, while the device date is
// correct; the end screen shows how many first places are still missing.

#include <memory>
#include <string>

#include "channel/features/FeaturePanel.h"
#include "channel/features/LuckyDrawDataCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class LuckyDrawPanelController : public FeaturePanel<LuckyDrawPanelController> {
public:
    static constexpr int LotteryNeedWinTimes[2] = {20, 30};
    static constexpr int kTasksPerDay = 2;
    static constexpr int TestMaxChallengePerDayTimes = 20;

    static void Reflect(platform::TypeBuilder<LuckyDrawPanelController>& type);

    // The points a draw gives at these points so far: 25 below 50, 10 below 70, 5 below 80, 2 below 90, else 0.
    static int PointsOfDraw(int64_t points);

    // Shown (when hidden) with today's chance evaluated again while the date is correct, the stage index is above 1
    // and the edition is the prize edition; hidden otherwise. The points text is refreshed either way.
    void ShowWithCondition();
    // One first place toward today's task, when the date is correct and a task remains.
    void WinGame();
    // The end screen's notice after a win or a loss.
    std::string ShowLeftWinTimesForLotteryTips(bool isWin) const;
    // A draw is left and its notice has not been shown.
    bool HasLotteryTimes() const;
    void RemoveNotificateLottery();
    // A draw: only while the date is correct and a draw is left.
    void ClickLottery();
    // The prize list from the reward server's log.
    void ClickInfo();
    void RefreshPointsText();

    bool HasChanceToday() const { return _hasChanceToday; }
    int CurLotteryNeedWinTimes() const { return _curLotteryNeedWinTimes; }
    bool IsTest() const { return _isTest; }
    LuckyDrawDataCache& DataCache() { return *_dataCache; }

protected:
    void Init() override;
    platform::Routine DelayInit() override;

private:
    void JudgeHasChanceToday();
    void ShowLuckyDrawTimesState();
    void WinPoint();

    platform::Ref<platform::Text> _txtUnFinishTips;
    platform::Ref<platform::Text> _txtFinishTips;
    platform::Ref<platform::Text> _txtPoints;
    platform::Ref<platform::Text> _txtLotteryNums;
    platform::Ref<platform::Button> _btnRewardInfo;
    platform::Ref<platform::Button> _btnLottery;
    platform::Ref<platform::SceneObject> _objLotteryAsh;
    std::unique_ptr<LuckyDrawDataCache> _dataCache;
    int _curLotteryNeedWinTimes = LotteryNeedWinTimes[0];
    bool _hasChanceToday = false;
    bool _isTest = false;
};

#pragma once
// The lucky draw of the prize edition: a daily challenge of classic wins earns draws. Two tasks a day, the first
// asking 20 first places and the second 30; a completed task earns one draw and marks the notice that a draw is
// waiting. The panel shows in the menu from the third stage on, in the prize edition, while the device date is
// correct; the end screen shows how many first places are still missing.

#include <memory>
#include <string>

#include "channel/features/FeaturePanel.h"
#include "channel/features/LuckyDrawDataCache.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class LuckyDrawPanelController : public FeaturePanel<LuckyDrawPanelController> {
public:
    static constexpr int LotteryNeedWinTimes[2] = {20, 30};
    static constexpr int kTasksPerDay = 2;

    static void Reflect(platform::TypeBuilder<LuckyDrawPanelController>& type);

    // Shown (when hidden) with today's chance evaluated again while the date is correct, the stage index is above 1
    // and the edition is the prize edition; hidden otherwise.
    void ShowWithCondition();
    // One first place toward today's task, when the date is correct and a task remains.
    void WinGame();
    // The end screen's notice after a win or a loss.
    std::string ShowLeftWinTimesForLotteryTips(bool isWin) const;
    // A draw is left and its notice has not been shown.
    bool HasLotteryTimes() const;
    void RemoveNotificateLottery();

    bool HasChanceToday() const { return _hasChanceToday; }
    int CurLotteryNeedWinTimes() const { return _curLotteryNeedWinTimes; }

protected:
    void Init() override;

private:
    void JudgeHasChanceToday();

    std::unique_ptr<LuckyDrawDataCache> _dataCache;
    int _curLotteryNeedWinTimes = LotteryNeedWinTimes[0];
    bool _hasChanceToday = false;
};

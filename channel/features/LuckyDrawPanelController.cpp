#include "channel/features/LuckyDrawPanelController.h"

#include <fmt/format.h>

#include <algorithm>

#include "channel/features/FeatureGame.h"
#include "platform/reflect/Reflect.h"

void LuckyDrawPanelController::Reflect(platform::TypeBuilder<LuckyDrawPanelController>& /*type*/) {}

void LuckyDrawPanelController::Init() {
    _dataCache = std::make_unique<LuckyDrawDataCache>();
    JudgeHasChanceToday();
}

void LuckyDrawPanelController::ShowWithCondition() {
    const FeatureGame* game = FeatureGame::Current();
    if (_dataCache->IsDateCorrect() && game && game->GetCurrentStage() > 1 && game->IsVessaVersion()) {
        if (!IsVisible()) Show();
        JudgeHasChanceToday();
    } else {
        Hide();
    }
}

void LuckyDrawPanelController::JudgeHasChanceToday() {
    const int64_t tasksDone = _dataCache->GetChallengePerDayTimes();
    _hasChanceToday = tasksDone >= 0 && tasksDone < kTasksPerDay;
    if (_hasChanceToday) _curLotteryNeedWinTimes = LotteryNeedWinTimes[tasksDone];
}

void LuckyDrawPanelController::WinGame() {
    if (_dataCache->IsDateCorrect() && _hasChanceToday) {
        _dataCache->ChallengeWin();
        if (_dataCache->GetChallengeCounts() >= _curLotteryNeedWinTimes) {
            _dataCache->MissionWin();
            _dataCache->SetNeedNotificateLotteryState(true);
        }
    }
    JudgeHasChanceToday();
}

std::string LuckyDrawPanelController::ShowLeftWinTimesForLotteryTips(bool isWin) const {
    if (!_dataCache->IsDateCorrect()) return "";
    const int64_t drawsLeft = _dataCache->GetLeftLuckyDrawTimes();
    const int64_t counted = _dataCache->GetChallengeCounts();
    if (!_hasChanceToday && drawsLeft <= 0) return "<color=red>抽奖任务已全部完成，请明日再来</color>";
    if (drawsLeft > 0 && counted == 0) return "<color=red>抽奖任务已完成，请前往抽奖</color>";
    const int64_t missing = std::max<int64_t>(_curLotteryNeedWinTimes - counted, 0);
    return fmt::format("{}，距离抽奖还差<color=red>{}</color>次第一名", isWin ? "挑战成功" : "挑战失败", missing);
}

bool LuckyDrawPanelController::HasLotteryTimes() const {
    return _dataCache->GetLeftLuckyDrawTimes() > 0 && _dataCache->NeedNotificateLotteryState();
}

void LuckyDrawPanelController::RemoveNotificateLottery() {
    _dataCache->SetNeedNotificateLotteryState(false);
}

SKYDASH_REGISTER_COMPONENT(LuckyDrawPanelController);

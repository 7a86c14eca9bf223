/*
 * Runs the daily lucky-draw tasks and pays out draws as points. Init binds the child parts,
 * creates the data cache and evaluates today's task; DelayInit then waits for the game before
 * deciding whether the panel is visible. WinGame counts wins and turns a finished task into a
 * draw, and ClickLottery spends a draw and passes to WinPoint for the points. JudgeHasChanceToday
 * derives the current target from the stored counters, so it has to run again after they change.
 * The methods that use _dataCache need Init to have run first.
 */
#include "channel/features/LuckyDrawPanelController.h"

#include <fmt/format.h>

#include <algorithm>

#include "channel/bridge/core/CoreManager.h"
#include "channel/features/FeatureGame.h"
#include "channel/features/LuckyDrawSettings.h"
#include "channel/features/ReceivePointsPanelController.h"
#include "channel/features/ServerManager.h"
#include "channel/features/WinPrizePanelController.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"

void LuckyDrawPanelController::Reflect(platform::TypeBuilder<LuckyDrawPanelController>& /*type*/) {}

// Smaller steps as the total grows. Starting from 0, draws alone give 25, 50, 60, 70, 75, 80, then
// steps of 2 up to 90, where a draw adds nothing more.
int LuckyDrawPanelController::PointsOfDraw(int64_t points) {
    if (points < 50) return 25;
    if (points < 70) return 10;
    if (points < 80) return 5;
    if (points < 90) return 2;
    return 0;
}

void LuckyDrawPanelController::Init() {
    _txtUnFinishTips = Part<platform::Text>("Tips/Text");
    _txtFinishTips = Part<platform::Text>("Tips/FinishText");
    _txtPoints = Part<platform::Text>("MyPoints/Value");
    _txtLotteryNums = Part<platform::Text>("GetRewardTips");
    _btnRewardInfo = Part<platform::Button>("RewardInfo");
    _btnLottery = Part<platform::Button>("GetReward");
    _objLotteryAsh = Object().FindChild("GetRewardAsh", true);
    // The listeners hold a reference and test it on each click, rather than relying on a raw
    // pointer to the panel.
    const platform::Ref<LuckyDrawPanelController> self(this);
    if (platform::Button* lottery = _btnLottery.Get()) {
        lottery->onClick.AddListener([self] {
            if (self) self->ClickLottery();
        });
    }
    if (platform::Button* info = _btnRewardInfo.Get()) {
        info->onClick.AddListener([self] {
            if (self) self->ClickInfo();
        });
    }
    // Creating the cache is also what starts a new day's counters, so it has to precede
    // JudgeHasChanceToday, which reads them.
    _dataCache = std::make_unique<LuckyDrawDataCache>();
    const LuckyDrawSettings settings = LuckyDrawSettings::Shared();
    const std::string project = Zq::CoreManager::Instance().GetPrjid();
    // An empty project id is never a test project, even if the list holds an empty entry.
    _isTest = !project.empty() && std::find(settings.TestProjectIds.begin(), settings.TestProjectIds.end(), project) !=
                                      settings.TestProjectIds.end();
    JudgeHasChanceToday();
}

platform::Routine LuckyDrawPanelController::DelayInit() {
    // Both are needed: without a current game, ShowWithCondition would hide the panel.
    const platform::WaitUntil gameExists([] { return Instance() && FeatureGame::Current(); });
    co_await gameExists;
    ShowWithCondition();
}

void LuckyDrawPanelController::RefreshPointsText() {
    if (platform::Text* points = _txtPoints.Get()) points->SetText(std::to_string(_dataCache->GetChallengePoints()));
}

void LuckyDrawPanelController::ShowWithCondition() {
    const FeatureGame* game = FeatureGame::Current();
    if (_dataCache->IsDateCorrect() && game && game->GetCurrentStage() > 1 && game->IsVessaVersion()) {
        if (!IsVisible()) Show();
        JudgeHasChanceToday();
    } else {
        Hide();
    }
    RefreshPointsText();
}

void LuckyDrawPanelController::JudgeHasChanceToday() {
    const int64_t tasksDone = _dataCache->GetChallengePerDayTimes();
    // Test projects may do 20 tasks a day instead of 2, and below each of their tasks asks for a
    // single win.
    _hasChanceToday = tasksDone < (_isTest ? TestMaxChallengePerDayTimes : kTasksPerDay);
    if (platform::Text* unfinished = _txtUnFinishTips.Get()) unfinished->Object().SetActive(_hasChanceToday);
    if (platform::Text* finished = _txtFinishTips.Get()) finished->Object().SetActive(!_hasChanceToday);
    if (_hasChanceToday) {
        // The index comes from the store: clamped, so a damaged counter cannot reach past the table.
        const auto index = static_cast<size_t>(std::clamp<int64_t>(tasksDone, 0, std::size(LotteryNeedWinTimes) - 1));
        // With no task done the target is 20 wins, with one done it is 30. Once the day's tasks
        // are finished this line is not reached and the last target stays.
        _curLotteryNeedWinTimes = _isTest ? 1 : LotteryNeedWinTimes[index];
        if (platform::Text* unfinished = _txtUnFinishTips.Get()) {
            // The target is argument 0 and appears twice in the text; 7 wins toward 20 end in
            // (7/20).
            unfinished->SetText(fmt::format("抽奖任务：经典挑战获胜{0}次 <color=red>({1}/{0})</color>",
                                            _curLotteryNeedWinTimes, _dataCache->GetChallengeCounts()));
        }
    }
    ShowLuckyDrawTimesState();
}

void LuckyDrawPanelController::ShowLuckyDrawTimesState() {
    const int64_t left = _dataCache->GetLeftLuckyDrawTimes();
    if (platform::Text* draws = _txtLotteryNums.Get()) {
        draws->SetText(fmt::format("({}/{})", left, _dataCache->GetAccuLuckyDrawTimes()));
    }
    if (platform::Button* lottery = _btnLottery.Get()) lottery->Object().SetActive(left > 0);
    if (platform::SceneObject* ash = _objLotteryAsh.Get()) ash->SetActive(left <= 0);
}

void LuckyDrawPanelController::WinGame() {
    // Both the chance and the target come from the last JudgeHasChanceToday. On the 20th win of
    // the first task the counter reaches 20, MissionWin sets it back to 0 and adds a draw, and the
    // call at the end moves the target to 30.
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
    // The order of the cases matters. This one needs every draw spent as well, so a player who
    // finished the last task but still holds a draw is sent to the draw by the next case.
    if (!_hasChanceToday && drawsLeft <= 0) return "<color=red>抽奖任务已全部完成，请明日再来</color>";
    // A count of 0 means no win has been made toward the next task. After one more win the text
    // returns to the number missing, even with a draw still waiting.
    if (drawsLeft > 0 && counted == 0) return "<color=red>抽奖任务已完成，请前往抽奖</color>";
    // With a target of 30 and 12 wins counted, 18 are missing.
    const int64_t missing = std::max<int64_t>(_curLotteryNeedWinTimes - counted, 0);
    return fmt::format("{}，距离抽奖还差<color=red>{}</color>次第一名", isWin ? "挑战成功" : "挑战失败", missing);
}

bool LuckyDrawPanelController::HasLotteryTimes() const {
    // The flag alone is not enough: it outlives the day, while the draws left are set to 0 when a
    // new day starts.
    return _dataCache->GetLeftLuckyDrawTimes() > 0 && _dataCache->NeedNotificateLotteryState();
}

void LuckyDrawPanelController::RemoveNotificateLottery() {
    _dataCache->SetNeedNotificateLotteryState(false);
}

void LuckyDrawPanelController::ClickLottery() {
    // A stray second click (two in one frame, a binding left active) finds no draw left and grants nothing.
    if (!_dataCache->IsDateCorrect() || _dataCache->GetLeftLuckyDrawTimes() <= 0) return;
    // The draw is taken off and committed before any points are given, so a repeated click already
    // sees the lower count.
    _dataCache->UseLuckyDrawTimes();
    ShowLuckyDrawTimesState();
    WinPoint();
}

void LuckyDrawPanelController::WinPoint() {
    // The amount depends on the total before this draw: at 49 points a draw gives 25, at 50 it
    // gives 10.
    const int point = PointsOfDraw(_dataCache->GetChallengePoints());
    platform::Log::Infof("lucky draw: {} points", point);
    if (ReceivePointsPanelController* panel = ReceivePointsPanelController::Instance()) {
        // This branch adds no points itself; the panel receives both the amount and the cache.
        panel->Show(point, *_dataCache);
    } else {
        // Without the points panel the draw still pays.
        _dataCache->AccuPoints(point);
    }
    RefreshPointsText();
}

void LuckyDrawPanelController::ClickInfo() {
    // The callbacks capture nothing from this panel, so a reply may arrive after it is gone. The
    // prize panel is looked up only at that moment, and without one the list is dropped.
    uvo::ServerManager::Instance().PostCheckRequest(
        [](bool succeeded, const std::string& message) {
            if (!succeeded) FeatureGame::Toast(message);
        },
        [](const std::vector<uvo::CheckRequestResponseBoundsLog>& log) {
            platform::Log::Debug("PostCheckSucc ");
            if (WinPrizePanelController* prizes = WinPrizePanelController::Instance()) prizes->Show(log);
        });
}

SKYDASH_REGISTER_COMPONENT(LuckyDrawPanelController);

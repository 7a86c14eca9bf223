/*
 * Presses the menu panels' buttons by widget path and reports, a line for each change, what those
 * panels do. Watch compares the panels' present state with what it stored at the last call, so it
 * stays silent while nothing changes. Drive and StartChaos take the steps the current frame allows
 * and never wait: a false from StartChaos means the start button is not pressed yet, and a later
 * call carries on from whatever the panel then shows. The watching and the pressing share only the
 * reporter, so either works without the other.
 */
#include "app/ChannelPanelsPilot.h"

#include <fmt/format.h>

#include <utility>

#include "app/WidgetClick.h"
#include "channel/features/CallBoardPanelController.h"
#include "channel/features/FeatureGame.h"
#include "channel/features/LuckyDrawDataCache.h"
#include "channel/features/LuckyDrawPanelController.h"
#include "channel/features/PopupLimitBoxController.h"
#include "channel/features/RandomMatchPanelController.h"
#include "channel/features/VivoCenterPanelController.h"
#include "core/ui/RewardedButtonLock.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/EventSystem.h"

namespace app {
namespace {

constexpr const char* kDeclineLimitBoxButton = "UI/LimitBox/Content/ButtonPart/BtnNo";
constexpr const char* kCloseGameCentreButton = "UI/VivoCenter/BackButton";
constexpr const char* kChaosButton = "UI/Menu/GameMode/Chaos";
constexpr const char* kFreeRedrawButton = "UI/RandomMatch/Content/Free";
constexpr const char* kAdvertRedrawButton = "UI/RandomMatch/Content/Video";
constexpr const char* kStartButton = "UI/RandomMatch/Content/Start";

platform::SceneObject* Widget(const char* path) {
    return platform::SceneManager::Current().FindByPath(path, true);
}

bool Shown(const char* path) {
    const platform::SceneObject* widget = Widget(path);
    return widget && widget->IsActiveInHierarchy();
}

const char* RoleName(bool eagle) {
    return eagle ? "eagle" : "chick";
}

std::string SlotText(const std::optional<FeatureShopItem>& item) {
    return item ? item->id : "none";
}

}  // namespace

ChannelPanelsPilot::ChannelPanelsPilot(Reporter report) : _report(std::move(report)) {}

void ChannelPanelsPilot::Watch() {
    WatchLuckyDraw();
    WatchLimitBox();
    const VivoCenterPanelController* centre = VivoCenterPanelController::Instance();
    const bool centreShown = centre && centre->IsVisible();
    // Only the change from hidden to shown is reported; the flag is stored on every call, so a
    // panel that closes and opens again gets a second line.
    if (centreShown && !_centreShown) _report("game centre: the panel shows");
    _centreShown = centreShown;
}

void ChannelPanelsPilot::WatchLuckyDraw() {
    // Only the prize edition draws. The counters are read as they stand, for the report alone: the panel's own
    // reading warns of a damaged counter, which would repeat at every frame here.
    const FeatureGame* game = FeatureGame::Current();
    // Returning here leaves the stored counters untouched, so the next look that gets past this
    // line is compared with the last one that did.
    if (!game || !game->IsVessaVersion() || !LuckyDrawPanelController::Instance()) return;
    const platform::KeyValueStore& store = platform::KeyValueStore::Current();
    const int64_t tasks = store.GetInt(LuckyDrawDataCache::kChallengePerDayTimes);
    const int64_t points = store.GetInt(LuckyDrawDataCache::kChallengePoints);
    const int64_t drawsLeft = store.GetInt(LuckyDrawDataCache::kLeftLuckyDrawTimes);
    // A stored -1 means no earlier look: the first one only records, and counts already in the
    // store are not reported as new. Only a rise is a finished task; a count that falls is just
    // stored.
    if (_tasks >= 0 && tasks > _tasks) {
        _report(fmt::format("lucky draw: task {} done, draws left {}", tasks, drawsLeft));
    }
    // A draw and its change of points go into one line, and the else keeps that change from being
    // reported twice. Draws left going from 2 to 1 while points go from 40 to 50 gives "+10
    // points, points 50".
    if (_drawsLeft >= 0 && drawsLeft < _drawsLeft) {
        _report(fmt::format("lucky draw: a draw, {:+} points, points {}", points - _points, points));
    } else if (_points >= 0 && points != _points) {
        _report(fmt::format("lucky draw: points {:+}, points {}", points - _points, points));
    }
    _tasks = tasks;
    _points = points;
    _drawsLeft = drawsLeft;
    const CallBoardPanelController* notice = CallBoardPanelController::Instance();
    const bool noticeShown = notice && notice->IsVisible();
    if (noticeShown && !_noticeShown) _report("lucky draw: the notice of a waiting draw shows");
    _noticeShown = noticeShown;
}

void ChannelPanelsPilot::WatchLimitBox() {
    const PopupLimitBoxController* box = PopupLimitBoxController::Instance();
    const bool lent = box && box->IsUsing();
    // Acts on changes alone. A missing box counts as not lending, so a box that goes away during a
    // loan ends it in the report too.
    if (lent == _lent) return;
    _lent = lent;
    if (lent) {
        // The box needs no null test here, since lent can only be true when there is one.
        const auto& suit = box->CurShopItems();
        _report(fmt::format("limited box: lent skin {}, trail {}, tag {} for one race", SlotText(suit[0]),
                            SlotText(suit[1]), SlotText(suit[2])));
    } else {
        _report("limited box: the loan is taken back");
    }
}

bool ChannelPanelsPilot::Drive() {
    const PopupLimitBoxController* box = PopupLimitBoxController::Instance();
    const VivoCenterPanelController* centre = VivoCenterPanelController::Instance();
    // Both states are read before any click, so the result stays true even if the click closes the
    // panel at once.
    const bool boxOpen = box && box->IsVisible();
    const bool centreOpen = centre && centre->IsVisible();
    if (boxOpen && ClickWidget(kDeclineLimitBoxButton)) _report("limited box: declined");
    if (centreOpen && ClickWidget(kCloseGameCentreButton)) _report("game centre: closed");
    return boxOpen || centreOpen;
}

bool ChannelPanelsPilot::StartChaos(PlayMode mode) {
    RandomMatchPanelController* match = RandomMatchPanelController::Instance();
    if (!match) return false;
    // A later call finds the panel already open and goes on below without pressing the chaos
    // button again.
    if (!match->IsVisible()) {
        if (!ClickWidget(kChaosButton)) return false;
        _report(fmt::format("random match: offers the {}", RoleName(match->OffersEagle())));
    }
    const platform::SceneObject* video = Widget(kAdvertRedrawButton);
    // Without the button, or without a lock on it, no advert counts as pending.
    const auto* lock = video ? video->GetComponent<Orvane::Tools::UI::RewardedButtonLock>() : nullptr;
    // An advert redraw still on its way: its role is not there yet.
    if (lock && lock->IsAdPending()) return false;
    if (_awaitingRole) {
        _awaitingRole = false;
        _report(fmt::format("random match: offers the {}", RoleName(match->OffersEagle())));
    }
    const bool wantEagle = mode == PlayMode::chaos_Eagle;
    // The free redraw swaps the role at once; an advert redraw gives its role when the advert has been watched.
    if (match->OffersEagle() != wantEagle && Shown(kFreeRedrawButton) && ClickWidget(kFreeRedrawButton)) {
        _report(fmt::format("random match: free redraw, offers the {}", RoleName(match->OffersEagle())));
    }
    // The role is read afresh because the free redraw above may have changed it. If the eagle is
    // wanted and the free redraw gave it, this step is skipped and the start button is tried in
    // the same call.
    if (match->OffersEagle() != wantEagle && Shown(kAdvertRedrawButton) && ClickWidget(kAdvertRedrawButton)) {
        _report("random match: redraw by advert");
        _awaitingRole = true;
        return false;
    }
    // Without a redraw on offer the race starts in the role drawn. The start button of a later visit shows 2 s after
    // the panel opened.
    if (!Shown(kStartButton) || !ClickWidget(kStartButton)) return false;
    _report(fmt::format("random match: starts as the {}", RoleName(match->OffersEagle())));
    return true;
}

}  // namespace app

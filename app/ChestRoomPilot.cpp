/*
 * Plays the chest room in timed steps, driven by repeated calls to Drive with the current time.
 * The first call that finds the room showing subscribes to the controller's chest event and
 * reports the counts; later calls click at most one chest per pause, or a way out when no chest
 * could be clicked. What a chest held is reported from the event, not from the click.
 */
#include "app/ChestRoomPilot.h"

#include <fmt/format.h>

#include "game/screens/chestroom/ChestRoomController.h"
#include "game/screens/chestroom/ChestRoomItemUI.h"
#include "game/screens/chestroom/ChestRoomUI.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace app {
namespace {

constexpr double kStepPause = 0.5;
constexpr const char* kOpenButton = "UI/EndGame/OpenChestRoom/Open";

using Orvane::Vorp::ChestRoom::ChestRoomController;
using Orvane::Vorp::ChestRoom::ChestRoomItemPtr;
using Orvane::Vorp::ChestRoom::ChestRoomItemUI;
using Orvane::Vorp::ChestRoom::ChestRoomUI;

// A null widget is accepted and counts as not clicked, so callers can pass lookups and references
// unchecked.
bool Click(platform::SceneObject* widget) {
    return widget && widget->IsActiveInHierarchy() && platform::EventSystem::Click(*widget);
}

}  // namespace

ChestRoomPilot::ChestRoomPilot(Reporter report) : _report(std::move(report)) {
    _view = platform::Ref<ChestRoomUI>(platform::SceneManager::Current().FindObjectOfType<ChestRoomUI>(true));
}

ChestRoomPilot::~ChestRoomPilot() {
    if (ChestRoomController* controller = _listened.Get()) controller->OnChestOpen.RemoveListener(_listener);
}

bool ChestRoomPilot::OpenFromEndScreen() {
    return Click(platform::SceneManager::Current().FindByPath(kOpenButton, true));
}

bool ChestRoomPilot::Drive(double now) {
    ChestRoomUI* view = _view.Get();
    const bool shown = view && view->Object().IsActiveInHierarchy();
    if (!shown) {
        if (_shown) _report("chest room: closed");
        _shown = false;
        return false;
    }
    ChestRoomController* controller = view->Controller();
    if (!_shown) {
        _shown = true;
        // The pause starts as the room appears: shown at 10.0, its first click comes at 10.5 or
        // later.
        _lastStep = now;
        if (controller && !_listened) {
            _listened = platform::Ref<ChestRoomController>(controller);
            // Subscribed once and kept while the room closes and reopens; a second listener would
            // report each chest twice. The lambda holds its own copy of the reporter.
            _listener = controller->OnChestOpen.AddListener([report = _report](ChestRoomItemPtr item) {
                if (!item) return;
                if (item->linkedShopItem) {
                    report(fmt::format("chest: {}, item{}", item->id, item->isBestReward() ? ", best reward" : ""));
                } else {
                    report(fmt::format("chest: {}, {} coins", item->id, item->numberOfUnits));
                }
            });
        }
        _report(fmt::format("chest room: {} chests, {} keys", view->chests.size(),
                            controller ? controller->currentState.remainingKeys : 0));
        return true;
    }
    if (now - _lastStep < kStepPause) return true;
    // Set before anything is tried, so a step that clicks nothing also waits out the pause.
    _lastStep = now;
    for (const auto& chest : view->chests) {
        ChestRoomItemUI* held = chest.Get();
        if (held && held->CanOpen() && Click(&held->Object())) return true;
    }
    // The no-thanks button is tried only when the close button could not be clicked.
    if (!Click(view->closeButton.Get())) Click(view->noThanksButton.Get());
    return true;
}

}  // namespace app

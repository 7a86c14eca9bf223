/*
 * Turns one scene button into one of three actions on the chest room's screen, chosen by the
 * `action` text when the object is created. The click then goes through View to ChestRoomUI, and
 * Close also schedules an advert.
 */
#include "game/screens/chestroom/ChestRoomUIButtonBridge.h"

#include "channel/bridge/ad/ADManager.h"
#include "game/race/economy/TimerManager.h"
#include "game/screens/chestroom/ChestRoomUI.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::ChestRoom::ChestRoomUIButtonBridge);

namespace Orvane::Vorp::ChestRoom {

void ChestRoomUIButtonBridge::Reflect(platform::TypeBuilder<ChestRoomUIButtonBridge>& type) {
    type.Field("_chestRoomUI", &ChestRoomUIButtonBridge::_chestRoomUI)
        .Field("action", &ChestRoomUIButtonBridge::action);
}

void ChestRoomUIButtonBridge::OnCreate() {
    void (ChestRoomUIButtonBridge::*handler)() = nullptr;
    if (action == "WatchRewarded") handler = &ChestRoomUIButtonBridge::WatchRewarded;
    if (action == "Close2") handler = &ChestRoomUIButtonBridge::Close2;
    if (action == "Close") handler = &ChestRoomUIButtonBridge::Close;
    // An empty action is accepted silently and leaves the button without a listener; an unknown
    // name is logged as well.
    if (!handler) {
        if (!action.empty()) platform::Log::Error("ChestRoomUIButtonBridge: no action '" + action + "'");
        return;
    }
    platform::Button* button = Object().GetComponent<platform::Button>();
    if (!button) return;
    const platform::Ref<ChestRoomUIButtonBridge> self(this);
    // The handler is fixed here, so changing `action` later has no effect on the button.
    button->onClick.AddListener([self, handler] {
        if (ChestRoomUIButtonBridge* bridge = self.Get()) (bridge->*handler)();
    });
}

// Prefers the linked screen, else takes one from the same object and remembers it. Null makes the
// three actions skip the screen.
ChestRoomUI* ChestRoomUIButtonBridge::View() {
    if (!_chestRoomUI) {
        if (ChestRoomUI* own = Object().GetComponent<ChestRoomUI>()) _chestRoomUI = platform::Ref<ChestRoomUI>(own);
    }
    return _chestRoomUI.Get();
}

void ChestRoomUIButtonBridge::WatchRewarded() {
    if (ChestRoomUI* view = View()) view->WatchRewarded();
}

void ChestRoomUIButtonBridge::Close2() {
    if (ChestRoomUI* view = View()) view->Close();
}

void ChestRoomUIButtonBridge::Close() {
    // The delayed call captures nothing, so it does not depend on this bridge or the screen still
    // existing, and it is scheduled even when no screen is found.
    TimerManager::Instance().AddDelayInvoke(kInterstitialDelay,
                                            [] { Zq::ADManager::Instance().OpenAd(kInterstitial); });
    if (ChestRoomUI* view = View()) view->Close();
}

}  // namespace Orvane::Vorp::ChestRoom

/*
 * Passes a click on the object's button to a ChestRoomItemUI, which decides for itself whether the
 * chest opens.
 */
#include "game/screens/chestroom/ChestRoomItemButtonBridge.h"

#include "game/screens/chestroom/ChestRoomItemUI.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::ChestRoom::ChestRoomItemButtonBridge);

namespace Orvane::Vorp::ChestRoom {

void ChestRoomItemButtonBridge::Reflect(platform::TypeBuilder<ChestRoomItemButtonBridge>& type) {
    type.Field("_chestRoomItemUI", &ChestRoomItemButtonBridge::_chestRoomItemUI);
}

void ChestRoomItemButtonBridge::OnCreate() {
    platform::Button* button = Object().GetComponent<platform::Button>();
    if (!button) return;
    const platform::Ref<ChestRoomItemButtonBridge> self(this);
    // The listener captures a Ref instead of `this`, so a click for which Get gives null calls
    // nothing.
    button->onClick.AddListener([self] {
        if (ChestRoomItemButtonBridge* bridge = self.Get()) bridge->OnClick();
    });
}

void ChestRoomItemButtonBridge::OnClick() {
    // A link set in the scene wins; without one the view on the same object is looked up and
    // remembered. If neither exists, the next click looks again.
    if (!_chestRoomItemUI) {
        if (ChestRoomItemUI* own = Object().GetComponent<ChestRoomItemUI>()) {
            _chestRoomItemUI = platform::Ref<ChestRoomItemUI>(own);
        }
    }
    if (ChestRoomItemUI* view = _chestRoomItemUI.Get()) view->OnClick();
}

}  // namespace Orvane::Vorp::ChestRoom

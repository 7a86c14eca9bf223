#include "game/screens/panels/PopupType.h"

#include "game/race/flow/GameController.h"
#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(PopupType);

namespace {

struct PopupMarkers {
    std::vector<platform::Ref<PopupType>> markers;
};
platform::RunState<PopupMarkers> s_markers;

}  // namespace

std::vector<platform::Ref<PopupType>>& PopupType::RunMarkers() {
    return s_markers.Get().markers;
}

void PopupType::Reflect(platform::TypeBuilder<PopupType>& type) {
    type.Field("IsShowing", &PopupType::IsShowing);
}

void PopupType::SetVisible(bool visible) {
    IsShowing = visible;
    // Before the game controller exists (or while it goes), there is no advert to close or open.
    GameController* game = GameController::Instance();
    if (!game || game->IsDestroyPending()) return;
    if (visible) {
        game->CloseMiniVideo();
    } else {
        game->ShowMiniVideo();
    }
}

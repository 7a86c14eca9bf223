#include "channel/features/BulletScreenPanelController.h"

#include "channel/features/FeatureGame.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"

void BulletScreenPanelController::Reflect(platform::TypeBuilder<BulletScreenPanelController>& type) {
    type.Field("_listTitleItems", &BulletScreenPanelController::_listTitleItems);
}

void BulletScreenPanelController::SetVisible(bool visible) {
    FeaturePanelBase::SetVisible(visible);
    // The bullet screen is only ever looked at: it never takes a touch meant for the menu.
    Group().SetInteractable(false);
    Group().SetBlocksRaycasts(false);
}

void BulletScreenPanelController::Show() {
    const FeatureGame* game = FeatureGame::Current();
    if (!game || !game->IsVessaVersion()) return;
    FeaturePanelBase::Show();
    _isScroll = true;
    if (!_loop) _loop = StartRoutine(ScrollLoop());
}

void BulletScreenPanelController::Hide() {
    FeaturePanelBase::Hide();
    _isScroll = false;
    StopRoutine(_loop);
    _loop = {};
    for (const auto& line : _listTitleItems) {
        if (platform::SceneObject* object = line.Get()) object->SetActive(false);
    }
}

platform::Routine BulletScreenPanelController::ScrollLoop() {
    while (_isScroll) co_await platform::NextFrame{};
    _loop = {};
}

SKYDASH_REGISTER_COMPONENT(BulletScreenPanelController);

/*
 * Turns the back key into an exit dialog and looks after the game's time scale around it. OnFrame
 * opens either the channel's dialog or, through ShowEngineExit, this one, and then counts down
 * until the key is heard again. ShowEngineExit saves the time scale before it pauses, and ClickNo
 * puts it back. IsActive ties the two together: it tells whether the saved scale belongs to a
 * dialog that is still open.
 */
#include "game/screens/scenes/ExitGameController.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/pay/PayManager.h"
#include "channel/bridge/tool/ToolManager.h"
#include "core/ui/PopupType.h"
#include "game/race/flow/GameController.h"
#include "game/screens/flow/UiController.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(ExitGameController);

void ExitGameController::Reflect(platform::TypeBuilder<ExitGameController>& type) {
    type.Field("IsActive", &ExitGameController::IsActive)
        .Field("ClickIntervalTime", &ExitGameController::ClickIntervalTime)
        .Field("_endGame", &ExitGameController::_endGame)
        .Field("_popupDailyRace", &ExitGameController::_popupDailyRace)
        .Field("_popupFreeSkin", &ExitGameController::_popupFreeSkin)
        .Field("CanShow", &ExitGameController::CanShow)
        .Field("_uiCamera", &ExitGameController::_uiCamera);
}

ExitGameController::ExitGameController() {
    // The buttons find these methods by text, so the names here must match the ones set in the
    // scene.
    OnEventMethod("ClickYes", [this] { ClickYes(); });
    OnEventMethod("ClickNo", [this] { ClickNo(); });
}

void ExitGameController::OnCreate() {
    popupType = platform::Ref<PopupType>(&Object().AddComponent<PopupType>());
    // The marker joins the UI controller's shared list of popups; its visible flag is kept in step
    // with this dialog by OnStart, ShowEngineExit and ClickNo.
    UiController::allPopupTypes().push_back(popupType);
}

void ExitGameController::OnStart() {
    _canvasGroup = platform::Ref<platform::CanvasGroup>(GetComponent<platform::CanvasGroup>());
    _Canvas = platform::Ref<platform::Canvas>(GetComponent<platform::Canvas>());
    // IsActive is a reflected field, so a value stored with the scene is reset here to match the
    // hidden dialog.
    IsActive = false;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(false);
        group->SetAlpha(0);
    }
    _checkInput = false;
    _curCountDownTime = 0;
    if (PopupType* marker = popupType.Get()) marker->SetVisible(false);
}

void ExitGameController::OnFrame() {
    // GetKey is true for as long as the key is held, so _checkInput is what keeps the dialog from
    // being opened again on every frame.
    if (platform::Input::GetKey(platform::Key::Escape) && CanShow && !_checkInput) {
        _checkInput = true;
        Zq::PayManager& pay = Zq::PayManager::Instance();
        if (pay.IsSupportExit()) {
            pay.OpenExitGame();
        } else {
            ShowEngineExit();
        }
    }
    if (_checkInput) {
        // Unscaled time is needed because the open dialog may have set the time scale to 0, which
        // would stop a scaled count. With 0.2 s frames and an interval of 0.5 s, the count reaches
        // 0.6 on the third frame, and the key is heard again on the fourth.
        _curCountDownTime += static_cast<float>(platform::Time::UnscaledDeltaTime());
        if (_curCountDownTime >= ClickIntervalTime) {
            _checkInput = false;
            _curCountDownTime = 0;
        }
    }
}

void ExitGameController::ShowEngineExit() {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
    if (PopupType* marker = popupType.Get()) marker->SetVisible(true);
    // A dialog already showing keeps the time scale it found: its own pause is not the one to give back.
    if (!IsActive) _originalTimeScale = static_cast<float>(platform::Time::TimeScale());
    IsActive = true;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    if (platform::Camera* camera = _uiCamera.Get()) camera->SetEnabled(true);
    // Time stops only during a race; elsewhere the scale stays as it was. This must follow the
    // saving above, or the saved scale would be 0.
    if (const GameController* game = GameController::Instance(); game && game->IsInGame()) {
        platform::Time::SetTimeScale(0);
    }
    Zq::ADManager& adverts = Zq::ADManager::Instance();
    adverts.OpenAd(kExitAdvert);
    adverts.CloseAd(kNativeAdvert);
    if (platform::Canvas* canvas = _Canvas.Get()) canvas->SetSortingOrder(kSortingOrder);
}

void ExitGameController::ClickYes() {
    Zq::ToolManager::Instance().ApplicationExit();
}

void ExitGameController::ClickNo() {
    // Read before IsActive is cleared, since the restoring below depends on it.
    const bool wasActive = IsActive;
    IsActive = false;
    if (PopupType* marker = popupType.Get()) marker->SetVisible(false);
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(false);
        group->SetAlpha(0);
    }
    if (platform::Camera* camera = _uiCamera.Get()) camera->SetEnabled(false);
    // A hidden dialog paused nothing and gives nothing back.
    if (!wasActive) return;
    platform::Time::SetTimeScale(_originalTimeScale);
    // The saved scale may be 1 although a pausing screen is up by now, so the pause is set again
    // after the restore.
    if (PausingScreenShown()) platform::Time::SetTimeScale(0);
}

bool ExitGameController::PausingScreenShown() const {
    // A reference that is not set counts as not shown, and so does a screen hidden through its
    // parent.
    for (const platform::Ref<platform::SceneObject>* screen : {&_endGame, &_popupDailyRace, &_popupFreeSkin}) {
        if (const platform::SceneObject* shown = screen->Get(); shown && shown->IsActiveInHierarchy()) return true;
    }
    return false;
}

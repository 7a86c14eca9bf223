/*
 * Shows a toast and hides it again after its time. The canvas group's alpha is the state the two
 * halves share: Show sets it to 1, and OnFrame counts only while it is 1, then drops it to 0 and
 * turns the camera off.
 */
#include "game/race/common/TipsManager.h"

#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(TipsManager);

void TipsManager::Reflect(platform::TypeBuilder<TipsManager>& type) {
    type.Field("ExistTime", &TipsManager::ExistTime).Field("_uiCamera", &TipsManager::_uiCamera);
}

void TipsManager::OnCreate() {
    _instance = this;
    _canvasGroup = Object().GetComponent<platform::CanvasGroup>();
    _canvas = Object().GetComponent<platform::Canvas>();
    platform::SceneObject* text = Object().FindChild("Text", true);
    _txtInfo = text ? text->GetComponent<platform::Text>() : nullptr;
}

void TipsManager::OnDestroy() {
    // A newer manager may already have taken the place, so an older one clears only its own entry.
    if (_instance.Get() == this) _instance = {};
}

void TipsManager::Show(const std::string& text) {
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
    // Without this a toast that replaces another would inherit the time already used.
    _curCountDownTime = 0;
    if (_canvas) _canvas->SetSortingOrder(3);
    if (_uiCamera) _uiCamera->SetEnabled(true);
    if (_txtInfo) _txtInfo->SetText(text);
}

void TipsManager::OnFrame() {
    // Only a toast on screen counts; the alpha is set to exactly 1 by Show.
    if (!_canvasGroup || _canvasGroup->Alpha() != 1.0f) return;
    _curCountDownTime += static_cast<float>(platform::Time::UnscaledDeltaTime());
    if (_curCountDownTime < ExistTime) return;
    _curCountDownTime = 0;
    _canvasGroup->SetAlpha(0.0f);
    if (_uiCamera) _uiCamera->SetEnabled(false);
}

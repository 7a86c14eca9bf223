/*
 * Ties a popup's cooldown to the controller's request counter and its closing to the animator.
 * Show stamps the counter, activates the object and sets the open trigger; Hide only starts the
 * closing, and the animation event deactivates the object later.
 */
#include "game/screens/popups/Popup.h"

#include "game/screens/popups/PopupsController.h"
#include "marketing/MonetizationManager.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Vorp::PopupsManager {

SKYDASH_REGISTER_COMPONENT(Popup);

void Popup::Reflect(platform::TypeBuilder<Popup>& type) {
    type.Field("animator", &Popup::animator)
        .Field("displayMode", &Popup::displayMode)
        .Field("randomWeight", &Popup::randomWeight)
        .Field("showPriority", &Popup::showPriority)
        .Field("callFrequencyCooldown", &Popup::callFrequencyCooldown)
        .Field("blockPopupAfterAd", &Popup::blockPopupAfterAd);
}

Popup::Popup() {
    // Through the virtual slots, so a button reaches the popup's own steps.
    OnEventMethod("Show", [this] { Show(); });
    OnEventMethod("Hide", [this] { Hide(); });
    OnAnimationEvent(kDeactivateEvent, [this] { Object().SetActive(false); });
}

void Popup::SetController(PopupsController* controller) {
    _controller = controller ? platform::Ref<PopupsController>(controller) : platform::Ref<PopupsController>();
}

int32_t Popup::Counter() const {
    if (const PopupsController* controller = _controller.Get()) return controller->showPopupCounter();
    return 0;
}

void Popup::Show() {
    // Stamped in this step, so a subclass that returns before calling it uses up no cooldown.
    _lastCalled = Counter();
    // An earlier closing may have left the object inactive, so it is activated before the trigger
    // is set.
    Object().SetActive(true);
    if (platform::Animator* popupAnimator = animator.Get()) popupAnimator->SetTrigger("open");
    OnPopupShow.Invoke(Object().Name());
}

void Popup::Hide() {
    if (platform::Animator* popupAnimator = animator.Get()) popupAnimator->SetTrigger("close");
    OnPopupHide.Invoke(Object().Name());
}

bool Popup::CanBeShown() {
    return HasPassedFrequencyLimit() && !IsBlockedByInterstitial();
}

bool Popup::HasPassedFrequencyLimit() const {
    if (_lastCalled == -1) return true;
    // The comparison is strict: shown at 10 with a cooldown of 2, the popup is refused at 11 and
    // 12 and passes at 13. The 64-bit sum keeps a large cooldown from overflowing.
    return static_cast<int64_t>(_lastCalled) + callFrequencyCooldown < Counter();
}

bool Popup::IsBlockedByInterstitial() const {
    if (!blockPopupAfterAd) return false;
    return !MonetizationManager::Instance().IsConditionalDisplay();
}

}  // namespace Orvane::Vorp::PopupsManager

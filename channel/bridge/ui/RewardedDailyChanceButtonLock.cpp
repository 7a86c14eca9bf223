/*
 * Shows or hides the button through a CanvasGroup according to whether its advert placement is
 * ready. The base class's OnCreate reaches this override through its virtual call, and later
 * callers can run it again to refresh the state.
 */
#include "channel/bridge/ui/RewardedDailyChanceButtonLock.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ad/ADUnit.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Tools::UI {

void RewardedDailyChanceButtonLock::Reflect(platform::TypeBuilder<RewardedDailyChanceButtonLock>& type) {
    type.Base<RewardedButtonLock>();
}

void RewardedDailyChanceButtonLock::SetButtonState() {
    // The base enables the button itself; the group below then decides whether it can be used.
    RewardedButtonLock::SetButtonState();
    platform::CanvasGroup* group = GetComponent<platform::CanvasGroup>();
    // An existing group is reused, so repeated calls do not add a second one.
    if (!group) group = &Object().AddComponent<platform::CanvasGroup>();
    _canvasGroup = platform::Ref<platform::CanvasGroup>(group);
    const bool ready = Zq::ADManager::Instance().IsAdReady(Zq::ADUnit::Video_DailyRace_mfzs);
    group->SetAlpha(ready ? 1.0f : 0.0f);
    // A transparent button must not take taps either.
    group->SetInteractable(ready);
    group->SetBlocksRaycasts(ready);
}

}  // namespace Orvane::Tools::UI

SKYDASH_REGISTER_COMPONENT(Orvane::Tools::UI::RewardedDailyChanceButtonLock);

/*
 * Gates the skill advert with a flag that stays set from the request until its result.
 */
#include "game/screens/skills/SkillPopupCommon.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ad/ADUnit.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "game/race/flow/GameController.h"
#include "platform/scene/Component.h"

namespace skillpopup {

bool IsAdvertReady() {
    return Zq::ADManager::Instance().IsAdReady(kSkillAdvert);
}

void OpenAdvert(bool& pending, const platform::Ref<platform::Component>& alive, std::function<void()> granted) {
    if (pending) return;
    // Set before the call, so a result delivered during OpenAd still clears it and can't leave it
    // stuck.
    pending = true;
    bool* flag = &pending;
    Zq::ADManager::Instance().OpenAd(
        kSkillAdvert, [alive, flag, granted = std::move(granted)](Zq::ADResult result, const Zq::ADParam*) {
            // Checked before the write, since flag points into the popup; a result that outlives
            // it brings neither grant nor toast.
            if (!alive.Get()) return;
            *flag = false;
            if (result == Zq::ADResult::Success) {
                granted();
                return;
            }
            Orvane::Tools::UI::RewardedAds::ShowToast(Zq::ADUnit::NotReadyToast);
        });
}

void RefreshRunner() {
    if (GameController* game = GameController::Instance()) {
        game->EquipPlayerSize();
        game->SetFollowCameraDistance();
    }
}

}  // namespace skillpopup

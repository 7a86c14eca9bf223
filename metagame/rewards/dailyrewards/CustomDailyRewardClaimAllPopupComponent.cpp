/*
 * Ties the popup's single button to DailyRewardController::ClaimAll, and finishes the popup when
 * that promise succeeds.
 */
#include "metagame/rewards/dailyrewards/CustomDailyRewardClaimAllPopupComponent.h"

#include "metagame/rewards/dailyrewards/DailyRewardController.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Template::DailyRewards {

using Services::MetaGame::DailyRewards::DailyRewardController;

void CustomDailyRewardClaimAllPopupComponent::Reflect(
    platform::TypeBuilder<CustomDailyRewardClaimAllPopupComponent>& type) {
    type.Field("ClaimAllButton", &CustomDailyRewardClaimAllPopupComponent::ClaimAllButton);
}

void CustomDailyRewardClaimAllPopupComponent::OnCreate() {
    if (!ClaimAllButton) return;
    // The claim can settle after the popup is gone, so the listener holds a Ref it can test
    // instead of a bare pointer.
    platform::Ref<CustomDailyRewardClaimAllPopupComponent> self(this);
    ClaimAllButton->onClick.AddListener([self] {
        DailyRewardController::ClaimAll(false)
            .Then([self](const DailyRewardController::ProductList&) {
                // Only the closing depends on the popup still existing; the claim itself has
                // already succeeded by this point.
                if (self) self->Finish();
            })
            .Catch([](std::exception_ptr) {});  // the popup stays open
    });
}

}  // namespace Orvane::Template::DailyRewards

SKYDASH_REGISTER_COMPONENT(Orvane::Template::DailyRewards::CustomDailyRewardClaimAllPopupComponent);

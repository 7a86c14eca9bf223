/*
 * Wires the two answers of a confirmation: one cancels the popup at once, the other starts
 * DailyRewardController::Reset and finishes the popup only when that succeeds.
 */
#include "metagame/rewards/dailyrewards/CustomDailyRewardResetPopupComponent.h"

#include "metagame/rewards/dailyrewards/DailyRewardController.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Template::DailyRewards {

using Services::MetaGame::DailyRewards::DailyRewardController;

void CustomDailyRewardResetPopupComponent::Reflect(platform::TypeBuilder<CustomDailyRewardResetPopupComponent>& type) {
    type.Field("CancelButton", &CustomDailyRewardResetPopupComponent::CancelButton)
        .Field("ResetButton", &CustomDailyRewardResetPopupComponent::ResetButton);
}

void CustomDailyRewardResetPopupComponent::OnCreate() {
    // Both listeners and the reset's callback share this Ref, and each tests it before touching
    // the popup.
    platform::Ref<CustomDailyRewardResetPopupComponent> self(this);
    if (CancelButton)
        CancelButton->onClick.AddListener([self] {
            if (self) self->Cancel();
        });
    if (ResetButton)
        ResetButton->onClick.AddListener([self] {
            // Runs without testing self, as the reset is a static call that needs nothing from the
            // popup.
            DailyRewardController::Reset()
                .Then([self](const auto&) {
                    // A popup destroyed during the reset is not finished, but the reset stands.
                    if (self) self->Finish();
                })
                .Catch([](std::exception_ptr) {});  // the popup stays open
        });
}

}  // namespace Orvane::Template::DailyRewards

SKYDASH_REGISTER_COMPONENT(Orvane::Template::DailyRewards::CustomDailyRewardResetPopupComponent);

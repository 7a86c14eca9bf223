/*
 * Sends each of two buttons to its own popup through Open, and finishes the chooser when the popup
 * shown reports success. Either button may be absent, in which case its choice is simply not
 * wired.
 */
#include "metagame/rewards/dailyrewards/CustomDailyRewardResetOrRestoreComponent.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Template::DailyRewards {

void CustomDailyRewardResetOrRestoreComponent::Reflect(
    platform::TypeBuilder<CustomDailyRewardResetOrRestoreComponent>& type) {
    type.Field("ResetButton", &CustomDailyRewardResetOrRestoreComponent::ResetButton)
        .Field("RestoreButton", &CustomDailyRewardResetOrRestoreComponent::RestoreButton)
        .Field("ResetPopup", &CustomDailyRewardResetOrRestoreComponent::ResetPopup)
        .Field("RestorePopup", &CustomDailyRewardResetOrRestoreComponent::RestorePopup);
}

void CustomDailyRewardResetOrRestoreComponent::OnCreate() {
    platform::Ref<CustomDailyRewardResetOrRestoreComponent> self(this);
    if (ResetButton)
        ResetButton->onClick.AddListener([self] {
            // The popup is looked up at the click, not at wiring time, so the field's current
            // value counts.
            if (self) self->Open(self->ResetPopup.Get());
        });
    if (RestoreButton)
        RestoreButton->onClick.AddListener([self] {
            if (self) self->Open(self->RestorePopup.Get());
        });
}

// Shared by both choices through the base type. A null popup makes the click do nothing.
void CustomDailyRewardResetOrRestoreComponent::Open(DailyRewardPopup* popup) {
    if (!popup) return;
    platform::Ref<CustomDailyRewardResetOrRestoreComponent> self(this);
    // Show's promise carries the popup's outcome: its Finish resolves it and so closes the chooser
    // too, while its Cancel rejects it and ends in the empty Catch.
    popup->Show()
        .Then([self] {
            if (self) self->Finish();
        })
        .Catch([](std::exception_ptr) {});  // cancelled: the chooser stays
}

}  // namespace Orvane::Template::DailyRewards

SKYDASH_REGISTER_COMPONENT(Orvane::Template::DailyRewards::CustomDailyRewardResetOrRestoreComponent);

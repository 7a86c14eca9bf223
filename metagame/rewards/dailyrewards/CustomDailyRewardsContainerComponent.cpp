/*
 * Starts the calendar in a fixed order: backend, shop registration, cells, then the popup that is
 * waiting. The steps are chained through promises, so each one runs long after OnStart has
 * returned and checks first that the component still exists. The choice of popup rests on the
 * check-in record held by DailyRewardController; this class keeps no state of its own beyond the
 * two popup references.
 */
#include "metagame/rewards/dailyrewards/CustomDailyRewardsContainerComponent.h"

#include "backend/SDK.h"
#include "metagame/shop/ShopSDK.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Template::DailyRewards {

using Services::MetaGame::DailyRewards::DailyRewardController;

void CustomDailyRewardsContainerComponent::Reflect(platform::TypeBuilder<CustomDailyRewardsContainerComponent>& type) {
    type.Base<DailyRewardsContainerComponent>()
        .Field("ResetOrRestoreContainer", &CustomDailyRewardsContainerComponent::ResetOrRestoreContainer)
        .Field("ClaimAllPopup", &CustomDailyRewardsContainerComponent::ClaimAllPopup);
}

void CustomDailyRewardsContainerComponent::OnStart() {
    // The callbacks hold this Ref instead of a bare this, because the scene may destroy the
    // component while a request is still running.
    platform::Ref<CustomDailyRewardsContainerComponent> self(this);
    const auto afterStartUp = [self] {
        if (!self) return;
        // The cells name their products and claims grant them through the shop's catalogue service; a calendar
        // opened on its own brings it up.
        Services::MetaGame::Shop::ShopSDK::EnsureRegistered();
        // The check-in record is read once the days are there, so the day's own check-in has run.
        self->Init()
            .Then([self] {
                if (self) self->ShowWaitingPopup();
            })
            .Catch([](std::exception_ptr error) { platform::Log::Error(platform::ErrorMessage(error)); });
    };
    // A failed backend start still leads to afterStartUp, so the calendar tries to build its cells
    // either way.
    Services::Backend::SDK::Init(true, false)
        .Then([afterStartUp](const auto&) { afterStartUp(); })
        .Catch([afterStartUp](std::exception_ptr) { afterStartUp(); });
}

void CustomDailyRewardsContainerComponent::ShowWaitingPopup() {
    platform::Ref<CustomDailyRewardsContainerComponent> self(this);
    const auto refresh = [self] {
        if (self) self->RefreshDailyRewardProductsList();
    };
    // The record can be used without a null check: GetCheckinResponse gives an empty one, with
    // both flags false, when nothing is stored.
    const auto record = DailyRewardController::GetCheckinResponse();
    if (record->ShouldClaim) {
        // The flag alone does not open the popup; the stored days must also still hold something
        // to claim.
        DailyRewardController::NeedToClaim().Then([self, refresh](bool needed) {
            if (!needed || !self || !self->ClaimAllPopup) return;
            self->ClaimAllPopup->Show().Then(refresh);
        });
    } else if (record->ShouldRestore && ResetOrRestoreContainer) {
        ResetOrRestoreContainer->Show().Then(refresh);
    }
}

}  // namespace Orvane::Template::DailyRewards

SKYDASH_REGISTER_COMPONENT(Orvane::Template::DailyRewards::CustomDailyRewardsContainerComponent);

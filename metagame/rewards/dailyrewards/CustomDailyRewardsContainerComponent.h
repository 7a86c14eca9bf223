#pragma once
// The ready-made calendar: when it starts it brings the SDK up, makes the cells (which checks the day in) and, once
// the days are there, shows the popup the series waits for: claim all when its last day waits (and a day holds a
// token), else reset-or-restore when a day was missed. Either popup's success rebuilds the cells.

#include "metagame/rewards/dailyrewards/CustomDailyRewardClaimAllPopupComponent.h"
#include "metagame/rewards/dailyrewards/CustomDailyRewardResetOrRestoreComponent.h"
#include "metagame/rewards/dailyrewards/DailyRewardsContainerComponent.h"
#include "platform/scene/Ref.h"

namespace Orvane::Template::DailyRewards {

class CustomDailyRewardsContainerComponent
    : public Services::MetaGame::DailyRewards::Engine::DailyRewardsContainerComponent {
public:
    static void Reflect(platform::TypeBuilder<CustomDailyRewardsContainerComponent>& type);
    void OnStart() override;

    platform::Ref<CustomDailyRewardResetOrRestoreComponent> ResetOrRestoreContainer;
    platform::Ref<CustomDailyRewardClaimAllPopupComponent> ClaimAllPopup;

private:
    void ShowWaitingPopup();
};

}  // namespace Orvane::Template::DailyRewards

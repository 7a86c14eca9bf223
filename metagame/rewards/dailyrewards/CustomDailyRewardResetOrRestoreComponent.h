#pragma once
// The choice a broken series offers: reset or restore, each through its own popup. The chooser closes, and its
// showing resolves, once the chosen popup has succeeded; a cancelled popup leaves it open.

#include "metagame/rewards/dailyrewards/CustomDailyRewardResetPopupComponent.h"
#include "metagame/rewards/dailyrewards/CustomDailyRewardRestorePopupComponent.h"
#include "metagame/rewards/dailyrewards/DailyRewardPopup.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Orvane::Template::DailyRewards {

class CustomDailyRewardResetOrRestoreComponent : public DailyRewardPopup {
public:
    static void Reflect(platform::TypeBuilder<CustomDailyRewardResetOrRestoreComponent>& type);
    void OnCreate() override;

    platform::Ref<platform::Button> ResetButton;
    platform::Ref<platform::Button> RestoreButton;
    platform::Ref<CustomDailyRewardResetPopupComponent> ResetPopup;
    platform::Ref<CustomDailyRewardRestorePopupComponent> RestorePopup;

private:
    void Open(DailyRewardPopup* popup);
};

}  // namespace Orvane::Template::DailyRewards

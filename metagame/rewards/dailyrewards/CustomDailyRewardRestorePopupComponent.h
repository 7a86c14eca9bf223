#pragma once
// The restore popup: one button per currency whose restore price is active, showing that price, which is the one
// the restore charges (both read the player's application). Cancel rejects the showing with "User Cancelled"; a
// failed restore is logged as a warning and the popup stays open.

#include "metagame/rewards/dailyrewards/CustomDailyRewardRestoreCurrencyButton.h"
#include "metagame/rewards/dailyrewards/DailyRewardPopup.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Orvane::Template::DailyRewards {

class CustomDailyRewardRestorePopupComponent : public DailyRewardPopup {
public:
    static void Reflect(platform::TypeBuilder<CustomDailyRewardRestorePopupComponent>& type);
    void OnCreate() override;

    platform::Ref<platform::Button> CancelButton;
    platform::Ref<CustomDailyRewardRestoreCurrencyButton> CoinsButton;
    platform::Ref<CustomDailyRewardRestoreCurrencyButton> PremiumCurrencyButton;
    platform::Ref<CustomDailyRewardRestoreCurrencyButton> SoftCurrencyButton;
};

}  // namespace Orvane::Template::DailyRewards

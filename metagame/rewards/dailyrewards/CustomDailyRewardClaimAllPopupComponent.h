#pragma once
// The popup that asks for the claim of every pending day once the series' last day waits: its button grants them
// all; a failed claim leaves it open.

#include "metagame/rewards/dailyrewards/DailyRewardPopup.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Template::DailyRewards {

class CustomDailyRewardClaimAllPopupComponent : public DailyRewardPopup {
public:
    static void Reflect(platform::TypeBuilder<CustomDailyRewardClaimAllPopupComponent>& type);
    // Wired when the popup first comes alive, so a click in the frame it shows is heard.
    void OnCreate() override;

    platform::Ref<platform::Button> ClaimAllButton;
};

}  // namespace Orvane::Template::DailyRewards

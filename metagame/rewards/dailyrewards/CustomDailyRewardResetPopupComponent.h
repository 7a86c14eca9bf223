#pragma once
// The confirmation of a reset: cancel hides it and rejects its showing with "User Cancelled"; reset claims what is
// pending and starts a new series, and a failed reset leaves it open.

#include "metagame/rewards/dailyrewards/DailyRewardPopup.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Template::DailyRewards {

class CustomDailyRewardResetPopupComponent : public DailyRewardPopup {
public:
    static void Reflect(platform::TypeBuilder<CustomDailyRewardResetPopupComponent>& type);
    void OnCreate() override;

    platform::Ref<platform::Button> CancelButton;
    platform::Ref<platform::Button> ResetButton;
};

}  // namespace Orvane::Template::DailyRewards

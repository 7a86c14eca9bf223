#pragma once
// The daily race's further-chance button: shown (alpha 1) only while the advert placement "fast_mfzs" is ready,
// transparent (alpha 0, still interactable) otherwise. The transparency group is added when the object has none.

#include "channel/bridge/ui/RewardedButtonLock.h"
#include "platform/ui/CanvasGroup.h"

namespace Orvane::Tools::UI {

class RewardedDailyChanceButtonLock : public RewardedButtonLock {
public:
    static void Reflect(platform::TypeBuilder<RewardedDailyChanceButtonLock>& type);

    using RewardedButtonLock::SetButtonState;
    void SetButtonState() override;

protected:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
};

}  // namespace Orvane::Tools::UI

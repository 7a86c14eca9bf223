#pragma once
// The daily race's further-chance button: shown only while the advert placement "fast_mfzs" is ready. Hidden, it is
// transparent and takes no taps (not interactable, blocks no raycasts); it is evaluated again every time it is
// enabled. The transparency group is added when the object has none.

#include "core/ui/RewardedButtonLock.h"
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

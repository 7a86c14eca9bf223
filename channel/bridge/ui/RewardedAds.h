#pragma once
// Opens rewarded adverts for the buttons behind them: the reward is granted through its callback only on result 0,
// any other result shows the toast "广告尚未准备好". While a button's advert is pending, a second opening for the
// same button does nothing (and the button ignores taps), so one advert pays once however often the player taps.
// The advert's answer reaches the button through a Ref: a reward that arrives after the button was destroyed is not
// granted.

#include <functional>
#include <string>

#include "core/ui/RewardedButtonLock.h"

namespace platform {
class Component;
}

namespace Orvane::Tools::UI {

class RewardedAds {
public:
    static void OpenFor(RewardedButtonLock& button, const std::string& adName, std::function<void()> onReward);
    // The same for an owner that several buttons reach (a controller): it keeps the pending flag, a member of its own.
    static void OpenFor(platform::Component& owner, bool& pending, const std::string& adName,
                        std::function<void()> onReward);

    // Where the not-ready toast goes; by default the channel layer's toast (ToolManager::ShowToast).
    static void SetToastPresenter(std::function<void(const std::string&)> presenter);
    static void ShowToast(const std::string& text);
};

}  // namespace Orvane::Tools::UI

#pragma once
// A button behind a rewarded advert. A subclass says what a press does (OnButtonClick) and usually opens its
// advert there with OpenRewardedAd, which grants through its callback only on result 0 and otherwise shows the
// toast "广告尚未准备好". While the button's own advert is pending, presses are ignored, so one advert pays
// once however often the player taps.
//
// The click handler and the advert's answer reach the button through a Ref: once the button is destroyed they do
// nothing, and a reward that arrives after that is not granted (its receiver is gone).

#include <functional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Tools::UI {

class RewardedButtonLock : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<RewardedButtonLock>& type);

    // Makes the button interactable.
    virtual void SetButtonState();
    void SetButtonState(const std::string& error);

    // Opens the placement's rewarded advert for this button, unless one is pending already (then nothing).
    void OpenRewardedAd(const std::string& adName, std::function<void()> onReward);
    bool IsAdPending() const { return _adPending; }

    // Where the not-ready toast goes; by default the channel layer's toast (ToolManager::ShowToast).
    static void SetToastPresenter(std::function<void(const std::string&)> presenter);
    static void ShowToast(const std::string& text);

protected:
    void OnCreate() override;
    // What a press does; nothing in this class. Not called while the button's advert is pending.
    virtual void OnButtonClick() {}

    platform::Ref<platform::Button> _button;

private:
    bool _adPending = false;
};

}  // namespace Orvane::Tools::UI

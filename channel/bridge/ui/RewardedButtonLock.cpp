/*
 * Guards a button with a pending flag from the press to the advert's answer. OnCreate hooks the
 * click, which reaches OnButtonClick only while no advert is pending. OpenRewardedAd raises the
 * flag, and the advert's answer lowers it before granting or showing the toast.
 */
#include "channel/bridge/ui/RewardedButtonLock.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ad/ADUnit.h"
#include "channel/bridge/tool/ToolManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Tools::UI {
namespace {

std::function<void(const std::string&)>& Presenter() {
    static std::function<void(const std::string&)> presenter;
    return presenter;
}

}  // namespace

void RewardedButtonLock::Reflect(platform::TypeBuilder<RewardedButtonLock>&) {}

void RewardedButtonLock::OnCreate() {
    _button = platform::Ref<platform::Button>(GetComponent<platform::Button>());
    if (platform::Button* button = _button.Get()) {
        platform::Ref<RewardedButtonLock> self(this);
        // The flag is read at each press, not when the listener is added, so one listener serves
        // for the button's whole life.
        button->onClick.AddListener([self] {
            RewardedButtonLock* lock = self.Get();
            if (lock && !lock->_adPending) lock->OnButtonClick();
        });
    }
    // A virtual call: a subclass that overrides SetButtonState sets its own look here, already
    // during creation.
    SetButtonState();
}

void RewardedButtonLock::SetButtonState() {
    if (platform::Button* button = _button.Get()) button->SetInteractable(true);
}

// The text is not used; the call goes on to the virtual overload, so a subclass's override runs
// here too.
void RewardedButtonLock::SetButtonState(const std::string&) {
    SetButtonState();
}

void RewardedButtonLock::OpenRewardedAd(const std::string& adName, std::function<void()> onReward) {
    if (_adPending) {
        platform::Log::Info(Name() + ": advert " + adName + " is already under way; press ignored");
        return;
    }
    // Must precede OpenAd, because an answer given within that call would otherwise lower the flag
    // first and leave it raised for good.
    _adPending = true;
    platform::Ref<RewardedButtonLock> self(this);
    Zq::ADManager::Instance().OpenAd(
        adName, [self, onReward = std::move(onReward), adName](Zq::ADResult result, const Zq::ADParam*) {
            RewardedButtonLock* lock = self.Get();
            if (!lock) {
                platform::Log::Warning("advert " + adName + " ended after its button was destroyed; nothing granted");
                return;
            }
            // From here on presses count again, so the reward callback can itself open another
            // advert.
            lock->_adPending = false;
            if (result == Zq::ADResult::Success) {
                if (onReward) onReward();
            } else {
                ShowToast(Zq::ADUnit::NotReadyToast);
            }
        });
}

void RewardedButtonLock::SetToastPresenter(std::function<void(const std::string&)> presenter) {
    Presenter() = std::move(presenter);
}

void RewardedButtonLock::ShowToast(const std::string& text) {
    if (Presenter()) {
        Presenter()(text);
    } else {
        Zq::ToolManager::Instance().ShowToast(text);
    }
}

}  // namespace Orvane::Tools::UI

SKYDASH_REGISTER_COMPONENT(Orvane::Tools::UI::RewardedButtonLock);

/*
 * Opens rewarded adverts for a lock button or for any owner that keeps its own pending flag. Both
 * OpenFor overloads raise the flag, hand a callback to ADManager::OpenAd and return; the answer
 * lowers the flag, then runs the reward or shows the toast. ShowToast goes to the installed
 * presenter, or to ToolManager while none is set. That presenter is separate from the one
 * RewardedButtonLock keeps.
 */
#include "channel/bridge/ui/RewardedAds.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ad/ADUnit.h"
#include "channel/bridge/tool/ToolManager.h"
#include "platform/log/Log.h"

namespace Orvane::Tools::UI {
namespace {

// Built on first use, so a presenter may be installed even while other static objects are still
// being initialised.
std::function<void(const std::string&)>& Presenter() {
    static std::function<void(const std::string&)> presenter;
    return presenter;
}

}  // namespace

void RewardedAds::OpenFor(RewardedButtonLock& button, const std::string& adName, std::function<void()> onReward) {
    if (button.IsAdPending()) {
        platform::Log::Info(button.Name() + ": advert " + adName + " is already under way; press ignored");
        return;
    }
    // Raised before OpenAd, so an answer that arrives inside that call still finds the flag to
    // lower; raised afterwards it would stay set and block the button.
    button.SetAdPending(true);
    platform::Ref<RewardedButtonLock> self(&button);
    Zq::ADManager::Instance().OpenAd(
        adName, [self, onReward = std::move(onReward), adName](Zq::ADResult result, const Zq::ADParam*) {
            RewardedButtonLock* lock = self.Get();
            if (!lock) {
                platform::Log::Warning("advert " + adName + " ended after its button was destroyed; nothing granted");
                return;
            }
            // Lowered before the reward runs, so the reward's own code may open the next advert
            // for this button.
            lock->SetAdPending(false);
            if (result == Zq::ADResult::Success) {
                if (onReward) onReward();
            } else {
                ShowToast(Zq::ADUnit::NotReadyToast);
            }
        });
}

// The caller's flag must be a member of the owner, since the answer writes to it long after this
// call has returned.
void RewardedAds::OpenFor(platform::Component& owner, bool& pending, const std::string& adName,
                          std::function<void()> onReward) {
    if (pending) {
        platform::Log::Info(owner.Name() + ": advert " + adName + " is already under way; press ignored");
        return;
    }
    pending = true;
    // The flag is a member of the owner: it is touched only while the owner lives.
    const platform::Ref<platform::Component> self(&owner);
    bool* flag = &pending;
    Zq::ADManager::Instance().OpenAd(
        adName, [self, flag, onReward = std::move(onReward), adName](Zq::ADResult result, const Zq::ADParam*) {
            if (!self.Get()) {
                platform::Log::Warning("advert " + adName + " ended after its owner was destroyed; nothing granted");
                return;
            }
            *flag = false;
            if (result == Zq::ADResult::Success) {
                if (onReward) onReward();
            } else {
                ShowToast(Zq::ADUnit::NotReadyToast);
            }
        });
}

// An empty function brings back the default toast.
void RewardedAds::SetToastPresenter(std::function<void(const std::string&)> presenter) {
    Presenter() = std::move(presenter);
}

void RewardedAds::ShowToast(const std::string& text) {
    if (Presenter()) {
        Presenter()(text);
    } else {
        Zq::ToolManager::Instance().ShowToast(text);
    }
}

}  // namespace Orvane::Tools::UI

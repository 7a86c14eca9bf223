#pragma once
// A button behind a rewarded advert: subclasses decide from the advert's state whether the button may be used
// (SetButtonState) and what a tap does (OnButtonClick). The state is set when the component is created and again
// every time it is enabled, so a button shown again after a while reflects the advert as it is then. While the
// button's own advert is pending, taps are ignored, so one advert pays once (the channel SDK's RewardedAds opens
// adverts for a button and keeps this flag).

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Button;
}  // namespace platform

namespace Orvane::Tools::UI {

class RewardedButtonLock : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<RewardedButtonLock>& type);

    // Here: the button becomes interactable.
    virtual void SetButtonState();
    // After an advert error; here the same as SetButtonState.
    virtual void SetButtonState(std::string_view error);

    // The button on the same object, taken when the component is created; null without one.
    platform::Button* GetButton() const { return _button.Get(); }

    bool IsAdPending() const { return _adPending; }
    void SetAdPending(bool pending) { _adPending = pending; }

protected:
    void OnCreate() override;
    void OnEnable() override { SetButtonState(); }
    // Runs on every tap of the button; nothing here.
    virtual void OnButtonClick() {}

    platform::Ref<platform::Button> _button;

private:
    bool _adPending = false;
};

}  // namespace Orvane::Tools::UI

#pragma once
// Base of every popup the popups controller creates: how it is chosen (display mode, weight, priority), its
// cooldown counted in requests (not in time), whether it is blocked after an advert, and its show and hide steps
// (the animator's "open" and "close" triggers and the show and hide events). Game popups derive from it and put
// their own conditions in front of CanBeShown. Hiding leaves the object active until the closing clip's animation
// event "Deactivate" puts it away. Scene buttons reach "Show" and "Hide" by method name.

#include <cstdint>

#include "core/extensions/EventMethodTarget.h"
#include "game/screens/popups/PopupDisplayMode.h"
#include "platform/anim/AnimationEventTarget.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::PopupsManager {

class PopupsController;

class Popup : public platform::Behaviour,
              public Zorbel::Tools::Extensions::EventMethodTarget,
              public platform::AnimationEventTarget {
public:
    static constexpr const char* kDeactivateEvent = "Deactivate";

    static void Reflect(platform::TypeBuilder<Popup>& type);

    Popup();

    platform::Ref<platform::Animator> animator;
    PopupDisplayMode displayMode = PopupDisplayMode::SemiRandom;
    // Entries of this popup in the weighted draw.
    int32_t randomWeight = 0;
    // Order of the forced popups, highest first.
    int32_t showPriority = 0;
    // Requests that must pass after a show before the popup may show again.
    int32_t callFrequencyCooldown = 0;
    bool blockPopupAfterAd = false;
    platform::Signal<> OnPopupShow;
    platform::Signal<> OnPopupHide;

    // Runs once, when the controller has created the popup.
    virtual void Init() {}
    virtual void Show();
    virtual void Hide();
    virtual bool CanBeShown();
    bool HasPassedFrequencyLimit() const;
    bool IsBlockedByInterstitial() const;

    // The request counter's value at the last show; -1 before the first.
    int32_t LastCalled() const { return _lastCalled; }
    // The controller that made the popup; set when it is created.
    void SetController(PopupsController* controller);

private:
    int32_t Counter() const;

    int32_t _lastCalled = -1;
    platform::Ref<PopupsController> _controller;
};

}  // namespace Orvane::Vorp::PopupsManager

#pragma once
// The try-on button of the shop's preview: a locked item can be worn for five minutes after an advert. While the
// current item's try-on count-down ("TrialItem_" + id, a persisted count-down of the game's timer) has time left the
// button shows its trying state and the time left; an item found in preview after its try-on ended is locked again.
//
// The end is stored as wall-clock time, so a clock set back would leave a try-on that never ends: an end more than
// five minutes ahead cannot come from a try-on and counts as over.

#include <string>

#include "core/ui/RewardedButtonLock.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class TrialButton : public platform::Behaviour {
public:
    static constexpr const char* TrialItemKey = "TrialItem_";
    static constexpr const char* kAdvert = "shop_mfzs";
    static constexpr int TrialTimeMinute = 5;
    static constexpr double kTrialSeconds = TrialTimeMinute * 60.0;

    static void Reflect(platform::TypeBuilder<TrialButton>& type);

    // Seconds left on the item's try-on; 0 when none runs or its stored end is out of reach.
    static double RemainingFor(const std::string& id);
    // Locks every item still in preview whose try-on is over (the shop runs it as it starts).
    static void LockEndedTryOns();

    // For the shop's current item: the trying state while its try-on runs; otherwise (a previewed item locked
    // again first) shown only when value is set, the item is locked and the advert is ready.
    void SetActive(bool value);
    // The trying state and the time left while the current item's try-on runs, else the offer state.
    void SetText();
    // The advert; on success the current item is worn for five minutes.
    void Click();

    bool IsTrying() const { return _isTrying; }

protected:
    void OnCreate() override;
    void OnStart() override;
    // While trying, the time left is read again once a second.
    void OnFrame() override;

private:
    void SetIsTrying(bool value);
    void SetButtonShown(bool shown);
    void StartCountDownTime(const std::string& id);
    void TrialShopItem(const std::string& id);
    void EndTrial(const std::string& id);

    platform::Ref<platform::SceneObject> _button;
    platform::Ref<platform::SceneObject> _objTryingPart;
    platform::Ref<platform::SceneObject> _objTryPart;
    platform::Ref<platform::Text> _txtCountDownTime;
    platform::Ref<platform::Text> _txtTotalCountDownTime;
    platform::Ref<Orvane::Tools::UI::RewardedButtonLock> _lock;
    bool _isTrying = false;
    double _sinceRefresh = 0;
};

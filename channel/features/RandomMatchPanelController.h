#pragma once
// The random match: the entry of the chaos races. It offers the player a role, the eagle or a chick; the very first
// time the eagle with a short tip, afterwards the eagle one time in five. The player may swap the role (free on the
// first visit, after an advert later) and start: the race launches in the offered role, after leaving the daily view
// when it is active.

#include "channel/features/FeaturePanel.h"
#include "core/ui/RewardedButtonLock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class RandomMatchPanelController : public FeaturePanel<RandomMatchPanelController> {
public:
    static constexpr const char* kShownKey = "RandomMatchShow";
    static constexpr const char* kAdvert = "rotary_mfzs";
    static constexpr float EagleProbability = 20;
    static constexpr float kTipSeconds = 5;

    static void Reflect(platform::TypeBuilder<RandomMatchPanelController>& type);

    void Show() override;
    // A tap on one of the panel's buttons.
    void OnBtnClick(platform::Button& button);

    bool OffersEagle() const { return _playerIsEagle; }
    float TipCountDown() const { return _curCountDownTimes; }

protected:
    bool IsPopupType() const override { return true; }
    void Init() override;
    void OnFrame() override;

private:
    void ShowUI();
    void ShowButton();
    void Start();
    platform::SceneObject* ObjectOf(const platform::Ref<platform::Button>& button) const;

    platform::Ref<platform::Button> _btnFreeChange;
    platform::Ref<platform::Button> _btnVideoChange;
    platform::Ref<platform::Button> _btnStart;
    platform::Ref<platform::SceneObject> _objEagle;
    platform::Ref<platform::SceneObject> _objChick;
    platform::Ref<platform::SceneObject> _objTips;
    platform::Ref<platform::Text> _txtCountDown;
    // The advert swap's pending guard.
    platform::Ref<Orvane::Tools::UI::RewardedButtonLock> _videoLock;
    bool _playerIsEagle = true;
    bool _isFirstOpen = false;
    float _curCountDownTimes = 0;
};

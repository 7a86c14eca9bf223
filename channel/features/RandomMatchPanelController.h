#pragma once
// The random match: the entry of the chaos races. It offers the player a role, the eagle or a chick; the very first
// time the eagle with a short tip, afterwards the eagle one time in five. The player may swap the role: free on the
// first visit, later by an advert that draws again, the eagle for certain after four chicks in a row. Start launches
// the race in the offered role, after leaving the daily view when it is active (a chaos race uses no daily try);
// on later visits the start button shows two seconds after the panel opens.

#include <string>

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
    static constexpr float kStartDelaySeconds = 2;
    // Chick results of advert draws in a row after which the next one is the eagle.
    static constexpr int kChicksBeforeEagle = 4;

    // The tip's text: the seconds left as a whole number, halves rounded away from zero.
    static std::string TipText(float seconds);

    static void Reflect(platform::TypeBuilder<RandomMatchPanelController>& type);

    void Show() override;
    // A tap on one of the panel's buttons.
    void OnBtnClick(platform::Button& button);

    bool OffersEagle() const { return _playerIsEagle; }
    float TipCountDown() const { return _curCountDownTimes; }
    int EagleModeCount() const { return _eagleModeCount; }

protected:
    bool IsPopupType() const override { return true; }
    void Init() override;
    void OnFrame() override;

private:
    void ShowUI();
    void DrawByAdvert();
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
    platform::Ref<platform::Button> _btnSkipTips;
    // The advert swap's pending guard.
    platform::Ref<Orvane::Tools::UI::RewardedButtonLock> _videoLock;
    bool _playerIsEagle = true;
    bool _isFirstOpen = false;
    int _eagleModeCount = 0;
    float _curCountDownTimes = 0;
};

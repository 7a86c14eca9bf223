#pragma once
// The menu's skill popup: the skills' rows with their upgrades, and a timed use of the transform (300 s, kept
// across restarts) for three stored keys or a rewarded advert ("level_up_mfzs"). While a timed use runs it shows
// the in-use button with the time left instead of the two offers.
//
// Stored: "SkillFreeKeys", the keys earned toward a free use (default 0). Parts by path under its object:
// "MiddlePart/Skills/Tips", "BottomPart/BtnUsing/Text", "BottomPart/BtnUsing", "BottomPart/BtnFree",
// "BottomPart/BtnVideo", "TopPart/BackButton", and the key images, the first child of each child of "TopPart/Keys".

#include <cstdint>
#include <functional>
#include <vector>

#include "game/screens/panels/BasePanelController.h"
#include "game/screens/skills/SkillDictionary.h"

namespace platform {
class Button;
}

class SubPopupSkillController : public BasePanelController<SubPopupSkillController> {
public:
    static constexpr const char* SkillFreeKeysData = "SkillFreeKeys";
    static constexpr const char* kTips = "注：经典挑战获得三次第一名可进行变身（<color=red>{}/3</color>）";

    static void Reflect(platform::TypeBuilder<SubPopupSkillController>& type);

    void Init() override;
    platform::Routine DelayInit() override;

    // Shows only when a use is on offer or running (the exit action runs when the popup hides); false otherwise.
    void Show(std::function<void()> exitHandler);
    // Always shows.
    void Show() override;
    void Hide() override;

    bool ShowButtonState();
    void ShowUsingButton();
    bool ShowUseButton();
    void ShowSkillItem();
    void ShowKeys();
    void UseSkill();
    void AddKeys(int32_t count);
    void RecoverKeys();
    bool HasFreeUse();
    bool HasVideoUse();
    void FinishUseSkill();
    void OnBtnClick(platform::Button* button);
    int32_t SkillFreeKeys();

    bool IsUsing() const { return _isUsing; }
    double CountDownTime() const { return _countDownTime; }

protected:
    void OnFrame() override;

private:
    SkillDictionary _dicSkillItems;
    platform::Ref<platform::Text> _txtTips;
    platform::Ref<platform::Text> _txtCountDownTime;
    platform::Ref<platform::SceneObject> _objUsing;
    platform::Ref<platform::Button> _btnFree;
    platform::Ref<platform::Button> _btnVideo;
    platform::Ref<platform::Button> _btnBack;
    std::vector<platform::Ref<platform::SceneObject>> _objKeysOn;
    bool _isUsing = false;
    double _countDownTime = 0;
    int32_t _freeKeys = 0;
    std::function<void()> _exitHandler;
    bool _adPending = false;
};

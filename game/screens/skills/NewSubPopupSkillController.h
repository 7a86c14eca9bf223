#pragma once
// The video skill popup offered before a classic race: the skills' rows, a 3D preview of the runner, and the
// transform for that race for a rewarded advert ("level_up_mfzs"). The exit button appears 2 s of game time after
// the popup opens. The transform lasts until the race ends, when the game flow calls LoseSkill.
//
// Parts by path under its object: "BottomPart/BtnUsing/Text", "BottomPart/BtnUsing", "BottomPart/BtnVideo",
// "BottomPart/BtnExit".

#include <functional>
#include <vector>

#include "game/race/flow/GameSkillTry.h"
#include "game/screens/panels/BasePanelController.h"
#include "game/screens/skills/SkillDictionary.h"

namespace platform {
class Button;
class Camera;
class ParticleSystem;
}  // namespace platform

class NewSubPopupSkillController : public BasePanelController<NewSubPopupSkillController>, public GameSkillTry {
public:
    static constexpr float kExitDelay = 2.0f;

    static void Reflect(platform::TypeBuilder<NewSubPopupSkillController>& type);

    void Init() override;
    platform::Routine DelayInit() override;

    // The exit action runs when the popup hides.
    void Show(std::function<void()> exitHandler);
    void Show() override { Show(nullptr); }
    void Hide() override;
    void CommonShow();
    void ShowSkillItem();
    bool ShowButtonState();
    void ShowUsingButton();
    bool ShowUseButton();
    void UseSkill();
    // GameSkillTry: the race's end takes back the transform this popup gave.
    void LoseSkill() override;
    bool HasVideoUse();
    void FinishUseSkill();
    void OnBtnClick(platform::Button* button);

    bool IsUsing() const { return _isUsing; }

protected:
    void OnFrame() override;

private:
    SkillDictionary _dicSkillItems;
    platform::Ref<platform::Text> _txtCountDownTime;
    platform::Ref<platform::SceneObject> _objUsing;
    platform::Ref<platform::Button> _btnVideo;
    platform::Ref<platform::Button> _btnBack;
    platform::Ref<platform::Camera> _previewCamera;
    std::vector<platform::Ref<platform::ParticleSystem>> particles;
    bool _isUsing = false;
    double _countDownTime = 0;
    std::function<void()> _exitHandler;
    bool _adPending = false;
};

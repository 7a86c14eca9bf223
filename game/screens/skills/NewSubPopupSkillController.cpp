/*
 * Runs the popup that offers a skill in exchange for an advert. Init wires the parts, and Show
 * stores the exit action and brings up the items, the camera and the runner's animation. Both
 * buttons end in Hide, which undoes the display and then runs the exit action; the advert path
 * turns the skill on first. The skill's state is shared with other code through
 * CommonSkillManager, while _isUsing records whether this popup turned it on.
 */
#include "game/screens/skills/NewSubPopupSkillController.h"

#include <utility>

#include "game/race/economy/TimerManager.h"
#include "game/race/flow/GameController.h"
#include "game/race/skills/CommonSkillManager.h"
#include "game/screens/skills/SkillPopupCommon.h"
#include "game/screens/skills/SkillUi.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Waits.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(NewSubPopupSkillController);

using skillui::SetShown;

void NewSubPopupSkillController::Reflect(platform::TypeBuilder<NewSubPopupSkillController>& type) {
    type.Base<BasePanelControllerBase>()
        .Field("_dicSkillItems", &NewSubPopupSkillController::_dicSkillItems)
        .Field("_previewCamera", &NewSubPopupSkillController::_previewCamera)
        .Field("particles", &NewSubPopupSkillController::particles);
}

void NewSubPopupSkillController::Init() {
    BasePanelControllerBase::Init();
    platform::SceneObject& root = Object();
    _txtCountDownTime = skillui::Part<platform::Text>(root, "BottomPart/BtnUsing/Text");
    _objUsing = skillui::Child(root, "BottomPart/BtnUsing");
    _btnVideo = skillui::Part<platform::Button>(root, "BottomPart/BtnVideo");
    _btnBack = skillui::Part<platform::Button>(root, "BottomPart/BtnExit");
    const platform::Ref<NewSubPopupSkillController> self(this);
    for (const platform::Ref<platform::Button>* button : {&_btnVideo, &_btnBack}) {
        if (platform::Button* held = button->Get()) {
            // The listener keeps the raw button to compare it in OnBtnClick, and a Ref to the
            // popup, so a click after the popup is gone does nothing.
            held->onClick.AddListener([self, held] {
                if (NewSubPopupSkillController* popup = self.Get()) popup->OnBtnClick(held);
            });
        }
    }
    if (platform::Camera* camera = _previewCamera.Get()) camera->SetEnabled(false);
    _isUsing = false;
}

platform::Routine NewSubPopupSkillController::DelayInit() {
    // The items are set up at the end of the frame, after the other work of that frame has run.
    co_await platform::EndOfFrame{};
    const platform::Ref<NewSubPopupSkillController> self(this);
    _dicSkillItems.InitAndShow([self] {
        if (NewSubPopupSkillController* popup = self.Get()) popup->ShowSkillItem();
    });
}

void NewSubPopupSkillController::Show(std::function<void()> exitHandler) {
    _exitHandler = std::move(exitHandler);
    CommonShow();
}

void NewSubPopupSkillController::CommonShow() {
    ShowSkillItem();
    if (platform::Camera* camera = _previewCamera.Get()) camera->SetEnabled(true);
    if (GameController* game = GameController::Instance()) game->PlayerAnimShow();
    // The way out is hidden on each show and comes back after kExitDelay, so the offer stays up
    // for a moment before it can be declined.
    SetShown(_btnBack, false);
    const platform::Ref<NewSubPopupSkillController> self(this);
    TimerManager::Instance().AddDelayInvoke(kExitDelay, [self] {
        if (NewSubPopupSkillController* popup = self.Get()) SetShown(popup->_btnBack, true);
    });
    SetVisible(true);
}

void NewSubPopupSkillController::Hide() {
    if (platform::Camera* camera = _previewCamera.Get()) camera->SetEnabled(false);
    for (const auto& particle : particles) {
        if (platform::ParticleSystem* system = particle.Get()) system->Stop();
    }
    if (GameController* game = GameController::Instance()) game->PlayerTriggerIdle();
    // The popup is hidden and the runner back to idle before the exit action runs, since that
    // action may go straight on to the next screen.
    HideWitoutMiniVideo();
    // Taken before it runs: the action continues the caller's flow (the race's start) once.
    if (std::function<void()> exit = std::exchange(_exitHandler, nullptr)) exit();
}

void NewSubPopupSkillController::ShowSkillItem() {
    _dicSkillItems.ShowAll();
}

// Chooses between the two faces of the bottom part. Time left on the skill shows the countdown and
// hides the advert button; otherwise the advert button shows if an advert is ready. False means
// that neither is on offer.
bool NewSubPopupSkillController::ShowButtonState() {
    const double left = CommonSkillManager::Instance().GetUsingRemainTimes();
    if (left > 0) {
        _countDownTime = left;
        ShowUsingButton();
        return true;
    }
    return ShowUseButton();
}

void NewSubPopupSkillController::ShowUsingButton() {
    skillui::SetActive(_objUsing, true);
    SetShown(_btnVideo, false);
}

bool NewSubPopupSkillController::ShowUseButton() {
    skillui::SetActive(_objUsing, false);
    const bool ready = skillpopup::IsAdvertReady();
    SetShown(_btnVideo, ready);
    return ready;
}

void NewSubPopupSkillController::UseSkill() {
    _isUsing = true;
    CommonSkillManager::Instance().IsUsingSkill = true;
    skillpopup::RefreshRunner();
}

void NewSubPopupSkillController::LoseSkill() {
    // Switches off only what this popup switched on, so a skill in use from elsewhere keeps
    // running. A second call does nothing.
    if (!_isUsing) return;
    _isUsing = false;
    CommonSkillManager::Instance().IsUsingSkill = false;
    skillpopup::RefreshRunner();
}

bool NewSubPopupSkillController::HasVideoUse() {
    return !_isUsing && skillpopup::IsAdvertReady();
}

// A hidden popup is left alone, as its buttons are not on screen.
void NewSubPopupSkillController::FinishUseSkill() {
    if (IsVisible()) ShowButtonState();
}

void NewSubPopupSkillController::OnBtnClick(platform::Button* button) {
    if (!button) return;
    if (button == _btnVideo.Get()) {
        const platform::Ref<platform::Component> alive(this);
        // UseSkill must come before Hide: Hide runs the exit action, which may start the race, and
        // the skill has to be on by then.
        skillpopup::OpenAdvert(_adPending, alive, [this] {
            UseSkill();
            Hide();
        });
    } else if (button == _btnBack.Get()) {
        Hide();
    }
}

void NewSubPopupSkillController::OnFrame() {
    // The empty check also protects the front() call below.
    if (!IsVisible() || particles.empty()) return;
    // One system still playing is enough to wait. Once all have stopped, the first is played
    // again, so the effect repeats while the popup is visible.
    for (const auto& particle : particles) {
        if (const platform::ParticleSystem* system = particle.Get(); system && system->IsPlaying()) return;
    }
    if (platform::ParticleSystem* first = particles.front().Get()) first->Play();
}

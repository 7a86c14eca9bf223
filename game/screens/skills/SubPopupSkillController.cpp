/*
 * Runs the menu's skill popup around one question: is a timed use running, and if not, how can one
 * be started. The skill manager holds the real remaining time; ShowButtonState copies it into
 * _isUsing and _countDownTime and picks the buttons, and OnFrame only counts that copy down for
 * display. Keys live in the key-value store and are read afresh through SkillFreeKeys. A press
 * goes through OnBtnClick to UseSkill and then Hide, which runs the caller's exit action.
 */
#include "game/screens/skills/SubPopupSkillController.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/race/economy/TimerManager.h"
#include "game/race/skills/CommonSkillManager.h"
#include "game/screens/skills/SkillPopupCommon.h"
#include "game/screens/skills/SkillUi.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(SubPopupSkillController);

using skillui::SetActive;

using skillui::SetShown;

void SubPopupSkillController::Reflect(platform::TypeBuilder<SubPopupSkillController>& type) {
    type.Base<BasePanelControllerBase>().Field("_dicSkillItems", &SubPopupSkillController::_dicSkillItems);
}

void SubPopupSkillController::Init() {
    BasePanelControllerBase::Init();
    platform::SceneObject& root = Object();
    _txtTips = skillui::Part<platform::Text>(root, "MiddlePart/Skills/Tips");
    _txtCountDownTime = skillui::Part<platform::Text>(root, "BottomPart/BtnUsing/Text");
    _objUsing = skillui::Child(root, "BottomPart/BtnUsing");
    _btnFree = skillui::Part<platform::Button>(root, "BottomPart/BtnFree");
    _btnVideo = skillui::Part<platform::Button>(root, "BottomPart/BtnVideo");
    _btnBack = skillui::Part<platform::Button>(root, "TopPart/BackButton");
    _objKeysOn.clear();
    if (platform::SceneObject* keys = root.FindChild("TopPart/Keys", true)) {
        for (size_t i = 0; i < keys->ChildCount(); ++i) {
            platform::SceneObject& slot = keys->Child(i);
            // Slots without a child are skipped, so a list index counts only the slots that have
            // an image.
            if (slot.ChildCount() > 0) _objKeysOn.emplace_back(&slot.Child(0));
        }
    }
    const platform::Ref<SubPopupSkillController> self(this);
    // All three buttons share one handler, which tells them apart by comparing pointers.
    for (const platform::Ref<platform::Button>* button : {&_btnFree, &_btnVideo, &_btnBack}) {
        if (platform::Button* held = button->Get()) {
            held->onClick.AddListener([self, held] {
                if (SubPopupSkillController* popup = self.Get()) popup->OnBtnClick(held);
            });
        }
    }
    // A use saved earlier goes on from here: a time above 0 means it is still running, and its end
    // is reported through the same callback that UseSkill passes.
    _countDownTime = CommonSkillManager::Instance().InitSaveTime([self] {
        if (SubPopupSkillController* popup = self.Get()) popup->FinishUseSkill();
    });
    _isUsing = _countDownTime > 0;
}

platform::Routine SubPopupSkillController::DelayInit() {
    co_await platform::EndOfFrame{};
    const platform::Ref<SubPopupSkillController> self(this);
    // Each row gets its skill and upgrade action here. An upgrade in one row redraws them all,
    // because the coins they compare with have changed.
    _dicSkillItems.InitAndShow([self] {
        if (SubPopupSkillController* popup = self.Get()) popup->ShowSkillItem();
    });
    _isUsing = CommonSkillManager::Instance().GetUsingRemainTimes() > 0;
}

// Returns true when a use is running or can be started. Show with an exit action relies on this to
// decide whether to open at all.
bool SubPopupSkillController::ShowButtonState() {
    const double left = CommonSkillManager::Instance().GetUsingRemainTimes();
    if (left > 0) {
        _isUsing = true;
        _countDownTime = left;
        ShowUsingButton();
        return true;
    }
    _isUsing = false;
    return ShowUseButton();
}

void SubPopupSkillController::ShowUsingButton() {
    SetActive(_objUsing, true);
    SetShown(_btnFree, false);
    SetShown(_btnVideo, false);
}

// With 3 or more keys only the free button shows. With 2 the video button shows if an advert is
// ready; if not, neither shows and the result is false.
bool SubPopupSkillController::ShowUseButton() {
    SetActive(_objUsing, false);
    const int32_t keys = SkillFreeKeys();
    SetShown(_btnFree, keys > 2);
    SetShown(_btnVideo, keys < 3);
    if (keys > 2) return true;
    const bool ready = skillpopup::IsAdvertReady();
    SetShown(_btnVideo, ready);
    return ready;
}

void SubPopupSkillController::ShowSkillItem() {
    _dicSkillItems.ShowAll();
}

void SubPopupSkillController::ShowKeys() {
    const int32_t keys = SkillFreeKeys();
    // The text stops at 3, so 5 keys read as 3/3. With 2 keys, images 0 and 1 are on and image 2
    // is off.
    skillui::SetText(_txtTips, fmt::format(kTips, std::min(keys, 3)));
    for (size_t i = 0; i < _objKeysOn.size(); ++i) SetActive(_objKeysOn[i], static_cast<int64_t>(i) < keys);
}

void SubPopupSkillController::Show(std::function<void()> exitHandler) {
    _exitHandler = std::move(exitHandler);
    // On false the popup is not opened and the exit action is not run; the caller learns this from
    // the result.
    if (!ShowButtonState()) return;
    ShowSkillItem();
    ShowKeys();
    SetVisible(true);
}

void SubPopupSkillController::Show() {
    // Drops an action left by an earlier Show that returned false, so closing the menu popup can't
    // run it.
    _exitHandler = nullptr;
    ShowButtonState();
    ShowSkillItem();
    ShowKeys();
    SetVisible(true);
}

void SubPopupSkillController::Hide() {
    skillpopup::RefreshRunner();
    BasePanelControllerBase::Hide();
    // Taken before it runs: the action continues the caller's flow once.
    if (std::function<void()> exit = std::exchange(_exitHandler, nullptr)) exit();
}

void SubPopupSkillController::UseSkill() {
    const platform::Ref<SubPopupSkillController> self(this);
    // The use must start first: ShowButtonState reads the manager's remaining time, and would
    // still show the offers otherwise.
    CommonSkillManager::Instance().StartUseSkill([self] {
        if (SubPopupSkillController* popup = self.Get()) popup->FinishUseSkill();
    });
    ShowButtonState();
    skillpopup::RefreshRunner();
}

void SubPopupSkillController::AddKeys(int32_t count) {
    // Added in 64 bits and clamped before storing: 2 keys and -5 give 0, and a sum past the 32-bit
    // maximum stays at that maximum.
    const int64_t keys = static_cast<int64_t>(SkillFreeKeys()) + count;
    platform::KeyValueStore::Current().SetInt(SkillFreeKeysData,
                                              std::clamp<int64_t>(keys, 0, std::numeric_limits<int32_t>::max()));
}

void SubPopupSkillController::RecoverKeys() {
    // The whole count is spent, not just three: 5 keys also become 0.
    platform::KeyValueStore::Current().SetInt(SkillFreeKeysData, 0);
    ShowKeys();
}

bool SubPopupSkillController::HasFreeUse() {
    return !_isUsing && SkillFreeKeys() > 2;
}

bool SubPopupSkillController::HasVideoUse() {
    return !_isUsing && skillpopup::IsAdvertReady();
}

void SubPopupSkillController::FinishUseSkill() {
    // A hidden popup needs no update, since both Show methods work out the buttons again.
    if (IsVisible()) ShowButtonState();
}

void SubPopupSkillController::OnBtnClick(platform::Button* button) {
    if (!button) return;
    if (button == _btnFree.Get()) {
        // Only a full set of keys pays for a use.
        if (SkillFreeKeys() < 3) return;
        RecoverKeys();
        UseSkill();
        Hide();
    } else if (button == _btnVideo.Get()) {
        const platform::Ref<platform::Component> alive(this);
        // The plain this is enough here, because OpenAdvert checks alive before it calls the
        // action.
        skillpopup::OpenAdvert(_adPending, alive, [this] {
            UseSkill();
            Hide();
        });
    } else if (button == _btnBack.Get()) {
        Hide();
    }
}

int32_t SubPopupSkillController::SkillFreeKeys() {
    const int64_t stored = platform::KeyValueStore::Current().GetInt(SkillFreeKeysData, 0);
    // A negative stored number reads as 0 keys. _freeKeys only mirrors the last read.
    _freeKeys = static_cast<int32_t>(std::clamp<int64_t>(stored, 0, std::numeric_limits<int32_t>::max()));
    return _freeKeys;
}

void SubPopupSkillController::OnFrame() {
    if (!_isUsing) return;
    skillui::SetText(_txtCountDownTime, TimerManager::DoubleToDateTime(_countDownTime));
    // Unscaled time keeps the countdown moving while game time is slowed or stopped. With 0.01 s
    // left, a 0.016 s frame ends at 0, not below. The buttons are not touched here; FinishUseSkill
    // changes them.
    _countDownTime -= platform::Time::UnscaledDeltaTime();
    if (_countDownTime <= 0) {
        _countDownTime = 0;
        _isUsing = false;
    }
}

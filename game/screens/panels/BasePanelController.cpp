/*
 * Runs a panel's start-up and funnels its visibility changes into one canvas group step. StartUp
 * adds the marker if wanted, lets Init hide the panel, then starts the delayed routine.
 */
#include "game/screens/panels/BasePanelController.h"

#include "core/ui/PopupType.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"

void BasePanelControllerBase::Reflect(platform::TypeBuilder<BasePanelControllerBase>& type) {
    type.Field("IsPopupType", &BasePanelControllerBase::IsPopupType);
}

void BasePanelControllerBase::StartUp() {
    if (IsPopupType) {
        // Added to an active object, the marker's enable step runs at once and reports the popup as showing.
        PopupType& marker = Object().AddComponent<PopupType>();
        popupType = platform::Ref<PopupType>(&marker);
        PopupType::RunMarkers().push_back(popupType);
    }
    // The marker has to exist by now: the base Init hides the panel through SetVisible, which
    // passes the state on to it.
    Init();
    StartRoutine(DelayInit());
}

void BasePanelControllerBase::Init() {
    platform::CanvasGroup* group = GetComponent<platform::CanvasGroup>();
    if (!group) group = &Object().AddComponent<platform::CanvasGroup>();
    _canvasGroup = platform::Ref<platform::CanvasGroup>(group);
    SetVisible(false);
}

platform::Routine BasePanelControllerBase::DelayInit() {
    co_await platform::EndOfFrame{};
}

void BasePanelControllerBase::SetVisible(bool state) {
    if (PopupType* marker = popupType.Get()) marker->SetVisible(state);
    ApplyVisibility(state);
}

void BasePanelControllerBase::HideWitoutMiniVideo() {
    // The flag is written directly because the marker's own SetVisible(false) would ask for the
    // advert.
    if (PopupType* marker = popupType.Get()) marker->IsShowing = false;
    ApplyVisibility(false);
}

void BasePanelControllerBase::ApplyVisibility(bool state) {
    // Recorded before the group is tested, so IsVisible() answers even without a canvas group.
    _isVisible = state;
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(state ? 1.0f : 0.0f);
    group->SetInteractable(state);
    group->SetBlocksRaycasts(state);
}

/*
 * Shows and hides a panel through its canvas group and passes each change to a callback obtained
 * from one process-wide hook.
 */
#include "channel/features/FeaturePanel.h"

namespace {

// Set once at start-up, from a static initialiser of the screens.
FeaturePanelBase::PopupHook s_popupHook = nullptr;

}  // namespace

void FeaturePanelBase::SetPopupHook(PopupHook hook) {
    s_popupHook = hook;
}

FeaturePanelBase::PopupHook FeaturePanelBase::GetPopupHook() {
    return s_popupHook;
}

void FeaturePanelBase::ListAsPopup() {
    // The callback is kept, so a repeated call does not ask the hook again; an empty one leaves
    // the panel unlisted.
    if (IsPopupType() && s_popupHook && !_popupVisibility) _popupVisibility = s_popupHook(*this);
}

platform::CanvasGroup& FeaturePanelBase::Group() {
    // Looked up again once the cached reference no longer resolves.
    if (platform::CanvasGroup* group = _canvasGroup.Get()) return *group;
    platform::CanvasGroup* group = GetComponent<platform::CanvasGroup>();
    if (!group) group = &Object().AddComponent<platform::CanvasGroup>();
    _canvasGroup = group;
    return *group;
}

void FeaturePanelBase::SetVisible(bool visible) {
    _isVisible = visible;
    if (_popupVisibility) _popupVisibility(visible);
    platform::CanvasGroup& group = Group();
    group.SetAlpha(visible ? 1.0f : 0.0f);
    group.SetInteractable(visible);
    group.SetBlocksRaycasts(visible);
}

#include "channel/features/FeaturePanel.h"

platform::CanvasGroup& FeaturePanelBase::Group() {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) return *group;
    platform::CanvasGroup* group = GetComponent<platform::CanvasGroup>();
    if (!group) group = &Object().AddComponent<platform::CanvasGroup>();
    _canvasGroup = group;
    return *group;
}

void FeaturePanelBase::SetVisible(bool visible) {
    _isVisible = visible;
    platform::CanvasGroup& group = Group();
    group.SetAlpha(visible ? 1.0f : 0.0f);
    group.SetInteractable(visible);
    group.SetBlocksRaycasts(visible);
}

#include "game/screens/panels/FeaturePanelPopups.h"

#include "core/ui/PopupType.h"
#include "platform/scene/SceneObject.h"

FeaturePanelBase::PopupVisibility FeaturePanelPopups::List(FeaturePanelBase& panel) {
    // Added to an active object, the marker's enable step runs at once and reports the popup as showing, until the
    // panel first hides.
    const platform::Ref<PopupType> marker(&panel.Object().AddComponent<PopupType>());
    PopupType::RunMarkers().push_back(marker);
    return [marker](bool visible) {
        if (PopupType* shown = marker.Get()) shown->SetVisible(visible);
    };
}

namespace {

[[maybe_unused]] const bool s_registered = [] {
    FeaturePanelBase::SetPopupHook(&FeaturePanelPopups::List);
    return true;
}();

}  // namespace

/*
 * Keeps the list of markers and a single visibility hook shared by all of them, which each
 * SetVisible call notifies.
 */
#include "core/ui/PopupType.h"

#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(PopupType);

namespace {

struct PopupMarkers {
    std::vector<platform::Ref<PopupType>> markers;
};
platform::RunState<PopupMarkers> s_markers;

std::function<void(bool)>& VisibilityHook() {
    // Built on first use, so the hook can be set even during static initialization.
    static std::function<void(bool)> hook;
    return hook;
}

}  // namespace

std::vector<platform::Ref<PopupType>>& PopupType::RunMarkers() {
    return s_markers.Get().markers;
}

void PopupType::Reflect(platform::TypeBuilder<PopupType>& type) {
    type.Field("IsShowing", &PopupType::IsShowing);
}

void PopupType::SetVisible(bool visible) {
    IsShowing = visible;
    // The flag is set first, so a hook that reads the markers sees the new value.
    if (const auto& hook = VisibilityHook()) hook(visible);
}

void PopupType::SetVisibilityHook(std::function<void(bool visible)> hook) {
    VisibilityHook() = std::move(hook);
}

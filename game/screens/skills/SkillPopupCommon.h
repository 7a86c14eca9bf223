#pragma once
// What the two skill popups share: the advert that grants the transform, opened once at a time per popup (presses
// while it is pending are ignored, so one advert grants once), and the refresh of the runner's size and the
// camera's view after the transform changes.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace skillpopup {

constexpr const char* kSkillAdvert = "level_up_mfzs";

bool IsAdvertReady();
// Opens the advert unless `pending` is set; `granted` runs on result 0, the not-ready toast shows otherwise.
// `pending` is owned by the popup, read through `alive` (the popup may be gone when the advert ends).
void OpenAdvert(bool& pending, const platform::Ref<platform::Component>& alive, std::function<void()> granted);
// The game controller re-dresses the runner's size and sets the camera's view again.
void RefreshRunner();

}  // namespace skillpopup

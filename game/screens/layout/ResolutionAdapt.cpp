/*
 * Compares the screen's shape with the stored flag and touches the layout group only when the two
 * differ.
 */
#include "game/screens/layout/ResolutionAdapt.h"

#include "platform/device/Screen.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(ResolutionAdapt);

void ResolutionAdapt::Reflect(platform::TypeBuilder<ResolutionAdapt>& type) {
    type.Field("layoutGroup", &ResolutionAdapt::layoutGroup).Field("controlSize", &ResolutionAdapt::controlSize);
}

void ResolutionAdapt::OnFrame() {
    // 1080 by 1920 gives 1296 < 1920, so tall; 1920 by 1080 gives 2304, so not.
    const bool tall = platform::Screen::Width() * 1.2 < platform::Screen::Height();
    if (tall == controlSize) return;
    if (platform::HorizontalLayoutGroup* group = layoutGroup.Get()) {
        group->SetChildControlWidth(tall);
        group->SetChildForceExpandWidth(tall);
    }
    controlSize = tall;
}

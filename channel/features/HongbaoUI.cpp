/*
 * Opens and closes a window by switching its object's active state, and hands a one-time
 * continuation from Show to Hide.
 */
#include "channel/features/HongbaoUI.h"

#include <utility>

#include "core/ui/PopupType.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace HongbaoStarter {

void HongbaoUI::Reflect(platform::TypeBuilder<HongbaoUI>& /*type*/) {}

void HongbaoUI::OnCreate() {
    PopupType& marker = Object().AddComponent<PopupType>();
    popupType = platform::Ref<PopupType>(&marker);
    PopupType::RunMarkers().push_back(popupType);
}

void HongbaoUI::Show(std::function<void()> back, int /*t*/) {
    handlerBack = std::move(back);
    Object().SetActive(true);
}

void HongbaoUI::Hide(bool invokeHandlerBack) {
    Object().SetActive(false);
    // The continuation is taken out before it runs, so it may show this window again and store a
    // new one without losing it.
    std::function<void()> back = std::exchange(handlerBack, nullptr);
    if (invokeHandlerBack && back) back();
}

bool HongbaoUI::IsOpen() const {
    return Object().IsActiveInHierarchy();
}

}  // namespace HongbaoStarter

SKYDASH_REGISTER_COMPONENT(HongbaoStarter::HongbaoUI);

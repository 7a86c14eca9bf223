/*
 * Forwards two named button events, bound in the constructor, to the SubPopupFreeSkin that Target
 * finds, and drops the popup call when there is none.
 */
#include "game/screens/popups/PopupFreeSkinButtonBridge.h"

#include "channel/bridge/ad/ADManager.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::PopupsManager::PopupFreeSkinButtonBridge);

namespace Orvane::Vorp::PopupsManager {

void PopupFreeSkinButtonBridge::Reflect(platform::TypeBuilder<PopupFreeSkinButtonBridge>& type) {
    type.Field("_popupFreeSkin", &PopupFreeSkinButtonBridge::_popupFreeSkin);
}

PopupFreeSkinButtonBridge::PopupFreeSkinButtonBridge() {
    OnEventMethod("OnRewardedClicked", [this] { OnRewardedClicked(); });
    OnEventMethod("OnClickHide", [this] { OnClickHide(); });
}

SubPopupFreeSkin* PopupFreeSkinButtonBridge::Target() {
    // The lookup runs only while the Ref is empty, so a popup set in the scene wins over one on
    // this object.
    if (!_popupFreeSkin) _popupFreeSkin = platform::Ref<SubPopupFreeSkin>(GetComponent<SubPopupFreeSkin>());
    return _popupFreeSkin.Get();
}

void PopupFreeSkinButtonBridge::OnRewardedClicked() {
    if (SubPopupFreeSkin* popup = Target()) popup->OnRewardedClicked();
}

void PopupFreeSkinButtonBridge::OnClickHide() {
    // The advert is requested before the popup is looked up, so it is requested even when no popup
    // is found.
    Zq::ADManager::Instance().OpenAd(kCloseAdvert);
    if (SubPopupFreeSkin* popup = Target()) popup->Hide();
}

}  // namespace Orvane::Vorp::PopupsManager

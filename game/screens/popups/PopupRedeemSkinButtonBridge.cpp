/*
 * Forwards two named button events, bound in the constructor, to the SubPopupRedeemSkin that
 * Target finds, and drops the click when there is none.
 */
#include "game/screens/popups/PopupRedeemSkinButtonBridge.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::PopupsManager::PopupRedeemSkinButtonBridge);

namespace Orvane::Vorp::PopupsManager {

void PopupRedeemSkinButtonBridge::Reflect(platform::TypeBuilder<PopupRedeemSkinButtonBridge>& type) {
    type.Field("_popupRedeemSkin", &PopupRedeemSkinButtonBridge::_popupRedeemSkin);
}

PopupRedeemSkinButtonBridge::PopupRedeemSkinButtonBridge() {
    OnEventMethod("OnRewardedClicked", [this] { OnRewardedClicked(); });
    OnEventMethod("OnClickHide", [this] { OnClickHide(); });
}

SubPopupRedeemSkin* PopupRedeemSkinButtonBridge::Target() {
    // An empty Ref is filled from this object and kept for later clicks; a failed lookup leaves it
    // empty and is tried again at the next click.
    if (!_popupRedeemSkin) _popupRedeemSkin = platform::Ref<SubPopupRedeemSkin>(GetComponent<SubPopupRedeemSkin>());
    return _popupRedeemSkin.Get();
}

void PopupRedeemSkinButtonBridge::OnRewardedClicked() {
    if (SubPopupRedeemSkin* popup = Target()) popup->OnRewardedClicked();
}

void PopupRedeemSkinButtonBridge::OnClickHide() {
    if (SubPopupRedeemSkin* popup = Target()) popup->Hide();
}

}  // namespace Orvane::Vorp::PopupsManager

#pragma once
// Lets the scene's buttons reach the redeemed-skin popup by method name: "OnRewardedClicked", "OnClickHide". Without
// a target it takes the popup on its own object, the first time it is used.

#include "core/extensions/EventMethodTarget.h"
#include "game/screens/popups/SubPopupRedeemSkin.h"
#include "platform/scene/Behaviour.h"

namespace Orvane::Vorp::PopupsManager {

class PopupRedeemSkinButtonBridge : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static void Reflect(platform::TypeBuilder<PopupRedeemSkinButtonBridge>& type);

    PopupRedeemSkinButtonBridge();

    platform::Ref<SubPopupRedeemSkin> _popupRedeemSkin;

    void OnRewardedClicked();
    void OnClickHide();

private:
    SubPopupRedeemSkin* Target();
};

}  // namespace Orvane::Vorp::PopupsManager

#pragma once
// Lets the scene's buttons reach the game's free-skin popup by method name: "OnRewardedClicked", "OnClickHide"
// (which first opens the advert "game_win"). Without a target it takes the popup on its own object.

#include "core/extensions/EventMethodTarget.h"
#include "game/screens/popups/SubPopupFreeSkin.h"
#include "platform/scene/Behaviour.h"

namespace Orvane::Vorp::PopupsManager {

class PopupFreeSkinButtonBridge : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static constexpr const char* kCloseAdvert = "game_win";

    static void Reflect(platform::TypeBuilder<PopupFreeSkinButtonBridge>& type);

    PopupFreeSkinButtonBridge();

    platform::Ref<SubPopupFreeSkin> _popupFreeSkin;

    void OnRewardedClicked();
    void OnClickHide();

private:
    SubPopupFreeSkin* Target();
};

}  // namespace Orvane::Vorp::PopupsManager

#pragma once
// The test component of cross-promotion and adverts: when it starts it sets up the analytics centre (sending one
// gameplay event) and the advert facade; buttons open the cross-promotion interstitial or an advert, swap the menu
// for the square promotion and back, show or hide the banner, and refresh every preloaded format's promotions.

#include "core/extensions/EventMethodTarget.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::GameTools {

class InitVideoPlayer : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    InitVideoPlayer();

    static void Reflect(platform::TypeBuilder<InitVideoPlayer>& type);

    void GetCrossPromoInterstitial();
    void GetInterstitial();
    void GetSquare();
    void HideCrossPromoSquare();
    void ShowHideBanner();
    void RefreshCrossPromoData();

    platform::Ref<platform::SceneObject> menu;
    platform::Ref<platform::SceneObject> crossPromoSquare;
    platform::Ref<platform::SceneObject> crossPromoBanner;

protected:
    void OnStart() override;
};

}  // namespace Orvane::Services::GameTools

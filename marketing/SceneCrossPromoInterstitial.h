#pragma once
// The controller of the interstitial scene "CrossPromoInterstitial": it takes over the main camera while the scene is
// open, shows the close button after a delay of real time (the game is paused meanwhile), starts the scene's view,
// and unloads the scene when closed, which settles AdClosed.

#include "core/scene/ASceneController.h"
#include "marketing/CrossPromotionMediasView.h"
#include "platform/async/Promise.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class SceneCrossPromoInterstitial : public Orvane::Tools::Engine::ASceneController {
public:
    static void Reflect(platform::TypeBuilder<SceneCrossPromoInterstitial>& type);

    void InitScene() override;
    // The close button.
    void CloseAd();

    CrossPromotionMediasView* InterstitialView() const { return interstitialView.Get(); }
    // Made by InitScene; resolves once the scene has been unloaded after CloseAd.
    platform::Promise<void> AdClosed() const { return _adClosed; }

    platform::Ref<platform::Camera> InterstitialCamera;
    platform::Ref<platform::SceneObject> CloseButton;
    float timeAbleToCloseInter = 0.0f;
    platform::Ref<platform::RectTransform> adTransform;
    platform::Ref<CrossPromotionMediasView> interstitialView;

protected:
    // Fits the ad to the screen and has the close button's click close the ad.
    void OnStart() override;
    void OnDestroy() override;

private:
    platform::Routine ShowCloseButtonLater();

    platform::Ref<platform::Camera> sceneCamera;
    platform::Promise<void> _adClosed;
    bool _closing = false;
};

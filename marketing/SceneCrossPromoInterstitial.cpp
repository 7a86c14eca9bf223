/*
 * Runs the interstitial scene from opening to unloading. InitScene swaps the cameras, hides the
 * close button and starts the delay and the view; CloseAd swaps the cameras back and requests the
 * unload; OnDestroy then settles the promise. The _closing flag links the last two, telling a
 * requested close from any other destruction.
 */
#include "marketing/SceneCrossPromoInterstitial.h"

#include "core/extensions/TransformUtils.h"
#include "platform/device/Screen.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

void SceneCrossPromoInterstitial::Reflect(platform::TypeBuilder<SceneCrossPromoInterstitial>& type) {
    type.Field("InterstitialCamera", &SceneCrossPromoInterstitial::InterstitialCamera)
        .Field("CloseButton", &SceneCrossPromoInterstitial::CloseButton)
        .Field("timeAbleToCloseInter", &SceneCrossPromoInterstitial::timeAbleToCloseInter)
        .Field("adTransform", &SceneCrossPromoInterstitial::adTransform)
        .Field("interstitialView", &SceneCrossPromoInterstitial::interstitialView);
}

void SceneCrossPromoInterstitial::OnStart() {
    if (platform::SceneObject* close = CloseButton.Get()) {
        if (auto* button = close->GetComponent<platform::Button>()) {
            // The listener holds a Ref and checks it on each click, so a click after the
            // controller is gone does nothing.
            platform::Ref<SceneCrossPromoInterstitial> self(this);
            button->onClick.AddListener([self] {
                if (SceneCrossPromoInterstitial* scene = self.Get()) scene->CloseAd();
            });
        }
    }
    if (platform::RectTransform* rect = adTransform.Get()) {
        Orvane::Tools::Extensions::TransformUtils::Rescale(*rect, static_cast<float>(platform::Screen::Width()),
                                                           static_cast<float>(platform::Screen::Height()));
    }
}

void SceneCrossPromoInterstitial::InitScene() {
    // A fresh promise and a cleared flag for each opening: callers should take AdClosed after
    // InitScene, as an earlier copy belongs to the previous promise.
    _adClosed = platform::Promise<void>();
    _closing = false;
    platform::Camera* main = platform::Camera::Main();
    // Remembered before it is switched off, because CloseAd turns this same camera on again.
    sceneCamera = main;
    // When the interstitial's camera is already the main one, it must not be switched off here.
    if (main && main != InterstitialCamera.Get()) main->Object().SetActive(false);
    if (platform::Camera* camera = InterstitialCamera.Get()) camera->Object().SetActive(true);
    if (platform::SceneObject* close = CloseButton.Get()) close->SetActive(false);
    StartRoutine(ShowCloseButtonLater());
    if (CrossPromotionMediasView* view = interstitialView.Get()) {
        // The routine runs on the view itself, so it is started only if the view is active and
        // enabled.
        if (view->IsActiveAndEnabled()) view->StartRoutine(view->WaitForInit());
    }
}

platform::Routine SceneCrossPromoInterstitial::ShowCloseButtonLater() {
    // Real time, so a paused game does not hold the button back.
    co_await platform::WaitRealSeconds(timeAbleToCloseInter);
    if (platform::SceneObject* close = CloseButton.Get()) close->SetActive(true);
}

void SceneCrossPromoInterstitial::CloseAd() {
    // A second click while the scene is unloading must not request the unload again.
    if (_closing) return;
    _closing = true;
    if (platform::Camera* camera = InterstitialCamera.Get()) camera->Object().SetActive(false);
    // Comes after the interstitial's camera is switched off: if both are the same camera, it ends
    // up on.
    if (platform::Camera* camera = sceneCamera.Get()) camera->Object().SetActive(true);
    // Without a scene manager no unload is requested, and the promise waits until this object is
    // destroyed some other way.
    if (auto* scenes = platform::SceneManager::TryCurrent()) scenes->UnloadScene(Object().OwningScene());
}

// Settles only after CloseAd has run; the pending check prevents a second Resolve.
void SceneCrossPromoInterstitial::OnDestroy() {
    // The scene's unloading destroys its objects: the close has then completed.
    if (_closing && _adClosed.IsPending()) _adClosed.Resolve();
}

SKYDASH_REGISTER_COMPONENT(SceneCrossPromoInterstitial);

/*
 * Opens and closes the shop canvas and ties the banner advert to its enabled state. Opening
 * activates the object, then reports the event; OnEnable refreshes the view as soon as the shop
 * controller is ready. Closing goes through the animator when it has a controller, and CloseShop
 * does the actual hiding. Listeners hear of both through the shop's OnOpenShop and OnCloseShop
 * signals.
 */
#include "game/screens/shop/ShopViewCanvasReferencer.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/core/CoreManager.h"
#include "channel/bridge/tj/TjManager.h"
#include "channel/features/PopupLimitBoxController.h"
#include "core/extensions/SceneBehaviourExtensions.h"
#include "game/screens/shop/ShopController.h"
#include "marketing/CommonEvents.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::ShopViewCanvasReferencer);

namespace Orvane::Vorp::Shop {

void ShopViewCanvasReferencer::Reflect(platform::TypeBuilder<ShopViewCanvasReferencer>& type) {
    type.Field("animator", &ShopViewCanvasReferencer::animator)
        .Field("_btnRedeem", &ShopViewCanvasReferencer::_btnRedeem);
}

void ShopViewCanvasReferencer::OnEnable() {
    Zq::ADManager::Instance().CloseAd("banner");
    // The canvas can be enabled before the shop exists or has been initialised, so the refresh
    // waits for both. Each callback looks the shop up again instead of keeping a pointer across
    // frames.
    Zorbel::Tools::Extensions::SceneBehaviourExtensions::Wait(
        *this,
        [] {
            ShopController* shop = ShopController::Current();
            return shop && shop->IsInitialized();
        },
        [] {
            ShopController* shop = ShopController::Current();
            if (!shop) return;
            shop->UpdateShopUI(true);
            // Puts the preview back on the item selected in the active category, dropping whatever
            // was being previewed before.
            shop->SetSelectedPreviewItem(shop->GetSelectedItem(shop->GetActiveCategory()), true);
            if (Zq::CoreManager::Instance().GetChannel() == "oppo") Zq::ADManager::Instance().OpenAd("activity_win");
        });
}

void ShopViewCanvasReferencer::OnDisable() {
    Zq::ADManager::Instance().OpenAd("banner");
}

void ShopViewCanvasReferencer::OpenShopAnimated() {
    if (animator && animator->HasController()) animator->SetTrigger("Open");
    Object().SetActive(true);
    CommonEvents::OpenMenu("Shop");
    if (ShopController* shop = ShopController::Current()) shop->OnOpenShop.Invoke("ShopViewCanvasReferencer");
    Zq::TjManager::Instance().TJCustomEvent("shop", "1");
}

void ShopViewCanvasReferencer::CloseShopAnimated() {
    // Without a closing animation to end it, the canvas closes at once.
    if (animator && animator->HasController()) {
        // Only starts the animation. The object stays active and OnCloseShop is not raised until
        // CloseShop is called.
        animator->SetTrigger("Close");
    } else {
        CloseShop();
    }
}

void ShopViewCanvasReferencer::CloseShop() {
    if (PopupLimitBoxController* box = PopupLimitBoxController::Instance()) box->JustShow();
    // The object is switched off before OnCloseShop is raised, so listeners find the canvas
    // already inactive.
    Object().SetActive(false);
    if (ShopController* shop = ShopController::Current()) shop->OnCloseShop.Invoke("ShopViewCanvasReferencer");
}

}  // namespace Orvane::Vorp::Shop

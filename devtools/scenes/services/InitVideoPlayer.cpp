/*
 * Exercises adverts and cross-promotion from a test scene. Start-up initialises analytics and then
 * monetization; after that, named scene events call the methods. Advert and promotion requests
 * finish later and report through callbacks, while the menu, square and banner methods only switch
 * scene objects on or off.
 */
#include "devtools/scenes/services/InitVideoPlayer.h"

#include <exception>
#include <optional>

#include "core/log/ZorbelLog.h"
#include "marketing/AnalyticsCenter.h"
#include "marketing/CrossPromotionController.h"
#include "marketing/CrossPromotionManager.h"
#include "marketing/MonetizationManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools {
namespace {

using Services::UI::Console::ZorbelLog;

void LogFailure(const std::exception_ptr& error) {
    // Shared by the cross-promotion requests, whose failures arrive as an exception pointer and
    // are reduced here to a log message.
    platform::Log::Error(platform::ErrorMessage(error));
}

void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    // An unset reference, or one whose object is gone, is skipped, so the scene need not fill
    // every field.
    if (platform::SceneObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

InitVideoPlayer::InitVideoPlayer() {
    // These strings are what scene buttons refer to, so they must stay in step with the scene.
    OnEventMethod("GetCrossPromoInterstitial", [this] { GetCrossPromoInterstitial(); });
    OnEventMethod("GetInterstitial", [this] { GetInterstitial(); });
    OnEventMethod("GetSquare", [this] { GetSquare(); });
    OnEventMethod("HideCrossPromoSquare", [this] { HideCrossPromoSquare(); });
    OnEventMethod("ShowHideBanner", [this] { ShowHideBanner(); });
    OnEventMethod("RefreshCrossPromoData", [this] { RefreshCrossPromoData(); });
}

void InitVideoPlayer::Reflect(platform::TypeBuilder<InitVideoPlayer>& type) {
    type.Field("menu", &InitVideoPlayer::menu)
        .Field("crossPromoSquare", &InitVideoPlayer::crossPromoSquare)
        .Field("crossPromoBanner", &InitVideoPlayer::crossPromoBanner);
}

void InitVideoPlayer::OnStart() {
    // Initialised before the event below, which is sent through the same centre.
    AnalyticsCenter::Init();
    AnalyticsCenter::SendGamePlayEvent("test", 1);
    MonetizationManager::Instance().Init();
}

void InitVideoPlayer::GetCrossPromoInterstitial() {
    CrossPromotionController::GetInterstitial("").Catch(LogFailure);
}

void InitVideoPlayer::GetInterstitial() {
    // The callback uses only its result and captures nothing, so it may run after this component
    // is gone.
    MonetizationManager::Instance().DisplayInterstitial("test scene", true, true).Then([](bool result) {
        platform::Log::Info("Inter Done : " + ZorbelLog::TextOf(result));
    });
}

void InitVideoPlayer::GetSquare() {
    // The menu and the square are switched in opposite directions, so only one of them is set
    // active at a time; HideCrossPromoSquare reverses both.
    SetActive(menu, false);
    SetActive(crossPromoSquare, true);
}

void InitVideoPlayer::HideCrossPromoSquare() {
    SetActive(menu, true);
    SetActive(crossPromoSquare, false);
}

void InitVideoPlayer::ShowHideBanner() {
    if (platform::SceneObject* banner = crossPromoBanner.Get()) banner->SetActive(!banner->IsActiveInHierarchy());
}

void InitVideoPlayer::RefreshCrossPromoData() {
    // Without a manager there is nothing preloaded; Instance says so in the log.
    const CrossPromotionManager* manager = CrossPromotionManager::Instance();
    if (!manager) return;
    for (CROSSPROMOTION_FORMAT format : manager->preloadFormats) {
        // Each format's request has its own failure handler, so one that fails later is logged
        // without affecting the requests for the others.
        CrossPromotionController::GetCrossPromos(format, std::nullopt, true, false).Catch(LogFailure);
    }
}

}  // namespace Orvane::Services::GameTools

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::InitVideoPlayer);

/*
 * Handles the store click on a promotion: pauses the game behind an overlay if one is given, sends
 * the tracked click without waiting for its answer, then opens the store page.
 */
#include "marketing/ICrossPromotionUIManager.h"

#include <exception>

#include "core/log/ZorbelLog.h"
#include "core/web/WebRequest.h"
#include "marketing/AppstoreHandler.h"
#include "platform/loop/Time.h"

using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

void ICrossPromotionUIManager::ClickGoToStore(const CrossPromotionModelPtr& promotedApplication,
                                              const std::string& creativeId,
                                              platform::Ref<platform::SceneObject> resumeOverlay) {
    if (!promotedApplication) return;
    // Remembered now because the overlay may be gone by the time a failure is handled.
    const bool paused = static_cast<bool>(resumeOverlay);
    if (paused) {
        resumeOverlay->SetActive(true);
        platform::Time::SetTimeScale(0);
    }
    try {
        // Tracking is optional: without links, or without a URL for this format and creative, the
        // store page still opens.
        if (promotedApplication->ClickTrackingLinks) {
            if (auto url =
                    promotedApplication->ClickTrackingLinks->GetURL(promotedApplication->AdsFormat, creativeId)) {
                // The answer is not used; a network failure is logged by the request itself.
                Orvane::Tools::Web::WebRequest::GetRequest(*url).Catch([](std::exception_ptr) {});
            }
        }
        AppstoreHandler::openAppInStore(promotedApplication->AndroidAppId);
    } catch (const std::exception& error) {
        ZorbelLog::LogWarning(LogSource::CrossPromotion, error.what());
        // Undoes only a pause made by this call. Time runs again even if the overlay has since
        // disappeared, which is why the overlay is tested separately.
        if (paused) {
            platform::Time::SetTimeScale(1);
            if (resumeOverlay) resumeOverlay->SetActive(false);
        }
    }
}

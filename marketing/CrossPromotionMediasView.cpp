/*
 * Drives one promotion view from request to display to hiding. Enable clears both display surfaces
 * and asks the manager for a promotion; the answer comes back through Shown, which records the
 * model with its cross-promo id and turns on the matching surface. OnDisable and GoToStore hand
 * that recorded pair back to the manager. Init must have run first, because Enable does nothing
 * while _init is false.
 */
#include "marketing/CrossPromotionMediasView.h"

#include <exception>

#include "core/log/ZorbelLog.h"
#include "marketing/CrossPromotionManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"

using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

void CrossPromotionMediasView::Reflect(platform::TypeBuilder<CrossPromotionMediasView>& type) {
    type.Field("crossPromoFormat", &CrossPromotionMediasView::crossPromoFormat)
        .Field("videoContainer", &CrossPromotionMediasView::videoContainer)
        .Field("image", &CrossPromotionMediasView::image)
        .Field("resumeOverlay", &CrossPromotionMediasView::resumeOverlay)
        .Field("location", &CrossPromotionMediasView::location)
        .Field("AllGO", &CrossPromotionMediasView::AllGO);
}

platform::Routine CrossPromotionMediasView::WaitForInit() {
    SetAllGoFalse();
    // The wait asks through TryInstance, since Instance would log its warning at every check while
    // no manager exists yet.
    platform::WaitUntil ready([] {
        const CrossPromotionManager* manager = CrossPromotionManager::TryInstance();
        return manager && manager->InitIap();
    });
    co_await std::move(ready);
    Init();
}

void CrossPromotionMediasView::Init() {
    _init = true;
    if (platform::SceneObject* all = AllGO.Get()) all->SetActive(true);
    Enable();
}

void CrossPromotionMediasView::OnEnable() {
    Enable();
}

void CrossPromotionMediasView::Enable() {
    if (!_init) return;
    // Both surfaces go off before the request, so the previous promotion is not left on screen
    // while the new one is pending or if it fails.
    if (platform::RawImage* video = videoContainer.Get()) video->SetEnabled(false);
    if (platform::Image* picture = image.Get()) picture->SetEnabled(false);
    CrossPromotionManager* manager = CrossPromotionManager::Instance();
    if (!manager) return;
    BeforeLoadingCrossPromo();
    // The promise may outlive this view, so the callback holds a Ref and drops the result when the
    // view is gone.
    platform::Ref<CrossPromotionMediasView> self(this);
    manager->CheckAndShowCrossPromo(crossPromoFormat, location)
        .Then([self](const CrossPromotionModelPtr& model) {
            if (CrossPromotionMediasView* view = self.Get()) view->Shown(model);
        })
        .Catch([](std::exception_ptr error) {
            ZorbelLog::LogWarning(LogSource::CrossPromotion, platform::ErrorMessage(error));
        });
}

void CrossPromotionMediasView::Shown(const CrossPromotionModelPtr& model) {
    PromotedApplication = model;
    // A null model also clears the id, and OnDisable then has nothing to hide.
    _crossPromoId = model ? model->LoadedCrossPromoId : std::string();
    const bool video = model && model->AdsFormatEnum && CrossPromotionController::IsVideoFormat(*model->AdsFormatEnum);
    // A model without a format counts as not video. A video promotion whose view has no
    // videoContainer falls through to the image branch.
    if (video && videoContainer) {
        videoContainer->SetEnabled(true);
    } else if (platform::Image* picture = image.Get()) {
        // Without creatives the drawn id is "" and the lookup gives null. Returning here skips
        // AfterCrossPromoIsLoaded too, so a subclass does not reveal its decorations around an
        // empty picture.
        if (!model || !model->FindCreative(model->GetRandomCreativeId())) return;
        picture->SetEnabled(true);
    }
    AfterCrossPromoIsLoaded();
}

void CrossPromotionMediasView::OnDisable() {
    // Only ClickToResume gave the time scale back, so a view that went away while paused left the game paused.
    if (platform::SceneObject* overlay = resumeOverlay.Get(); overlay && overlay->IsActiveSelf()) {
        platform::Time::SetTimeScale(1);
        overlay->SetActive(false);
    }
    if (!PromotedApplication) return;
    if (CrossPromotionManager* manager = CrossPromotionManager::TryInstance()) manager->HideCrossPromo(_crossPromoId);
}

void CrossPromotionMediasView::GoToStore() {
    platform::Log::Info("Click on Crosspromo");
    if (!PromotedApplication) return;
    if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) {
        manager->ClickGoToStore(PromotedApplication, _crossPromoId, resumeOverlay);
    }
}

void CrossPromotionMediasView::ClickToResume() {
    platform::SceneObject* overlay = resumeOverlay.Get();
    if (!overlay) {
        ZorbelLog::LogWarning(LogSource::CrossPromotion, kNoOverlay);
        return;
    }
    platform::Time::SetTimeScale(1);
    // OnDisable takes an active overlay as the sign of a pause, so hiding it here keeps a later
    // disable from setting the time scale again.
    overlay->SetActive(false);
}

void CrossPromotionMediasView::SetAllGoFalse() {
    if (platform::SceneObject* all = AllGO.Get()) all->SetActive(false);
}

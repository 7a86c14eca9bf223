/*
 * Loads one random promotion of the chosen format on first enabling and hands it to the subclass
 * to show. The image and button are switched off until then, and _isLoading spans the wait. The
 * stored promotion is what OnClickAds and ResizeElement work from, so before it arrives both do
 * nothing.
 */
#include "marketing/CrossPromotionBehaviour.h"

#include <algorithm>
#include <exception>

#include "core/log/ZorbelLog.h"
#include "marketing/AnalyticsCenter.h"
#include "marketing/CrossPromotionController.h"
#include "platform/device/Screen.h"
#include "platform/device/UrlOpener.h"
#include "platform/reflect/Reflect.h"

using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

void CrossPromotionBehaviour::Reflect(platform::TypeBuilder<CrossPromotionBehaviour>& type) {
    type.Field("adsFormat", &CrossPromotionBehaviour::adsFormat)
        .Field("Image", &CrossPromotionBehaviour::Image)
        .Field("Button", &CrossPromotionBehaviour::Button)
        .Field("widthScale", &CrossPromotionBehaviour::widthScale)
        .Field("heightScale", &CrossPromotionBehaviour::heightScale);
}

void CrossPromotionBehaviour::OnEnable() {
    if (alreadyEnabled) return;
    // Set before the request, so enabling the object again neither repeats a finished load nor
    // retries a failed one.
    alreadyEnabled = true;
    // Nothing in this class switches the image and button on again; that is left to the subclass.
    if (platform::Image* picture = Image.Get()) picture->SetEnabled(false);
    if (platform::Button* button = Button.Get()) button->SetEnabled(false);
    BeforeLoading();
    _isLoading = true;
    platform::Ref<CrossPromotionBehaviour> self(this);
    CrossPromotionController::GetRandomCrossPromo(adsFormat)
        .Then([self](const CrossPromotionModelPtr& promotion) {
            CrossPromotionBehaviour* behaviour = self.Get();
            if (!behaviour) return;
            // Stored before DisplayAds, so that the subclass can call ResizeElement from there.
            behaviour->_promotion = promotion;
            behaviour->DisplayAds(promotion);
        })
        .Catch([self](std::exception_ptr error) {
            ZorbelLog::LogWarning(LogSource::CrossPromotion, platform::ErrorMessage(error));
            CrossPromotionBehaviour* behaviour = self.Get();
            if (!behaviour) return;
            behaviour->FailedPromotion();
            // Cleared after the hook, so FailedPromotion still sees IsLoading true. On success
            // nothing here clears it: DisplayAds has to call SetLoading(false).
            behaviour->_isLoading = false;
        });
}

void CrossPromotionBehaviour::OnClickAds() {
    if (!_promotion || !_promotion->ClickTrackingLinks) return;
    const auto url = _promotion->ClickTrackingLinks->GetURL();
    // Leaves before the event is sent, so a click without a link is not counted.
    if (!url) return;
    AnalyticsCenter::SendGamePlayEvent(kClickEvent, 1,
                                       {{"APP_NAME", _promotion->Name}, {"TYPE", _promotion->AdsFormat}});
    const std::string refusal = platform::UrlOpener::Current().Open(*url);
    if (!refusal.empty()) ZorbelLog::LogWarning(LogSource::CrossPromotion, refusal);
}

void CrossPromotionBehaviour::ResizeElement(platform::RectTransform& transform) const {
    const auto& config = _promotion ? _promotion->FormatConfig : nullptr;
    // Absent or zero dimensions used to divide by zero.
    if (!config || config->Width <= 0 || config->Height <= 0) return;
    const float width = static_cast<float>(config->Width);
    const float height = static_cast<float>(config->Height);
    // The smaller ratio makes both sides fit. On a 1080 by 1920 screen with both scales 0.8, a 404
    // by 434 format gives 864/404 = 2.14 and 1536/434 = 3.54, so the element becomes about 864 by
    // 928.
    const float scale = std::min(widthScale * static_cast<float>(platform::Screen::Width()) / width,
                                 heightScale * static_cast<float>(platform::Screen::Height()) / height);
    transform.SetSizeDelta({scale * width, scale * height});
}

/*
 * Puts a message on an object of its own, made from a template for each call, which later removes
 * itself. Show fills in the text and starts the Run routine on the new component; Run waits, then
 * lifts the text and fades both canvas groups frame by frame before destroying the object. Each
 * message has its own object and routine, so several can be on screen at once. The references to
 * the template's parts are optional: an empty one only drops its share of the effect.
 */
#include "channel/features/HongbaoFloatTips.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/Templates.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace HongbaoStarter {

void HongbaoFloatTips::Reflect(platform::TypeBuilder<HongbaoFloatTips>& type) {
    type.Field("canvas", &HongbaoFloatTips::canvas)
        .Field("mask", &HongbaoFloatTips::mask)
        .Field("canvasGroup", &HongbaoFloatTips::canvasGroup)
        .Field("canvasGroupMask", &HongbaoFloatTips::canvasGroupMask)
        .Field("txtMsg", &HongbaoFloatTips::txtMsg);
}

void HongbaoFloatTips::OnCreate() {
    // The mask gets the order just below the message, so the text is drawn over its own mask.
    if (platform::Canvas* under = mask.Get()) under->SetSortingOrder(kMaskOrder);
    if (platform::Canvas* over = canvas.Get()) over->SetSortingOrder(kMessageOrder);
}

HongbaoFloatTips& HongbaoFloatTips::Show(const std::string& msg, double delayHideSeconds) {
    platform::SceneObject& object = platform::Templates::Instantiate(kTemplate);
    HongbaoFloatTips* tips = object.GetComponent<HongbaoFloatTips>();
    if (!tips) throw std::runtime_error(std::string("The template ") + kTemplate + " has no HongbaoFloatTips");
    if (platform::CanvasGroup* group = tips->canvasGroup.Get()) group->SetAlpha(1);
    if (platform::CanvasGroup* group = tips->canvasGroupMask.Get()) group->SetAlpha(1);
    if (platform::Text* text = tips->txtMsg.Get()) text->SetText(msg);
    tips->StartRoutine(tips->Run(delayHideSeconds));
    return *tips;
}

const std::string& HongbaoFloatTips::Message() const {
    static const std::string none;
    const platform::Text* text = txtMsg.Get();
    return text ? text->GetText() : none;
}

platform::Routine HongbaoFloatTips::Run(double delayHideSeconds) {
    // The wait and the fade both run on unscaled time, so a paused or slowed game clock does not
    // keep the message on screen.
    co_await platform::WaitRealSeconds(delayHideSeconds);
    platform::RectTransform* rect =
        txtMsg.Get() ? txtMsg.Get()->Object().GetComponent<platform::RectTransform>() : nullptr;
    // Read once after the wait; each frame places the text from this point by total elapsed time,
    // so uneven frames do not add up to a drift.
    const glm::vec2 start = rect ? rect->AnchoredPosition() : glm::vec2(0);
    double elapsed = 0;
    while (elapsed < kFadeSeconds) {
        co_await platform::EndOfFrame{};
        // The clamp makes the last step land exactly on kFadeSeconds: at 0.4 s a frame of 0.3 s
        // gives 0.5, not 0.7, so alpha ends at 0 and the rise at 200 * 0.5 = 100.
        elapsed = std::min(kFadeSeconds, elapsed + platform::Time::UnscaledDeltaTime());
        const float share = static_cast<float>(elapsed / kFadeSeconds);
        if (rect) rect->SetAnchoredPosition(start + glm::vec2(0, kRiseSpeed * static_cast<float>(elapsed)));
        if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1 - share);
        if (platform::CanvasGroup* group = canvasGroupMask.Get()) group->SetAlpha(1 - share);
    }
    Object().Destroy();
}

}  // namespace HongbaoStarter

SKYDASH_REGISTER_COMPONENT(HongbaoStarter::HongbaoFloatTips);

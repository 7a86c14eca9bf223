/*
 * Hides a logo object when a channel switch says so, and shows it again when this component is
 * disabled. OnEnable and SetLogo both go through Apply, and hasSetInactive remembers that the
 * hiding was done here.
 */
#include "game/screens/scenes/VideoLogoConfig.h"

#include "channel/bridge/core/CoreManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(VideoLogoConfig);

void VideoLogoConfig::Reflect(platform::TypeBuilder<VideoLogoConfig>& type) {
    type.Field("logo", &VideoLogoConfig::logo)
        .Field("delay", &VideoLogoConfig::delay)
        .Field("useScale", &VideoLogoConfig::useScale)
        .Field("debug", &VideoLogoConfig::debug);
}

void VideoLogoConfig::OnEnable() {
    Apply();
}

void VideoLogoConfig::OnDisable() {
    // A logo that something else switched off is left as it is.
    if (!hasSetInactive) return;
    hasSetInactive = false;
    if (platform::SceneObject* target = logo.Get()) target->SetActive(true);
}

void VideoLogoConfig::SetLogo(platform::SceneObject* target) {
    logo = platform::Ref<platform::SceneObject>(target);
    Apply();
}

void VideoLogoConfig::Apply() {
    if (debug) platform::Log::Info("VideoLogoConfig: " + Object().Name());
    platform::SceneObject* target = logo.Get();
    if (!target || !target->IsActiveSelf()) return;
    // Only the exact text "0" hides the logo; with any other value it stays.
    const bool hide = Zq::CoreManager::Instance().GetCustomSwitch(kSwitch) == "0";
    if (hide) {
        target->SetActive(false);
        hasSetInactive = true;
    }
    if (delay) StartRoutine(HideForOneFrame(hide));
}

platform::Routine VideoLogoConfig::HideForOneFrame(bool hide) {
    co_await platform::NextFrame{};
    // The reference is read again because the logo may have gone or been replaced during the
    // frame.
    platform::SceneObject* target = logo.Get();
    if (!target) co_return;
    target->SetActive(false);
    if (hide) {
        hasSetInactive = true;
    } else {
        // Off and on again in the same step makes the logo's components go through a disable and
        // an enable.
        target->SetActive(true);
    }
}

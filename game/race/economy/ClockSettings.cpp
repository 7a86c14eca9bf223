/*
 * Keeps one shared settings object in a function-local static: Current fills it on first use and
 * SetCurrent replaces it.
 */
#include "game/race/economy/ClockSettings.h"

#include <exception>

#include "platform/content/Resources.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_ASSET(ClockSettings);

namespace {

std::shared_ptr<ClockSettings>& Held() {
    static std::shared_ptr<ClockSettings> held;
    return held;
}

}  // namespace

void ClockSettings::Reflect(platform::TypeBuilder<ClockSettings>& type) {
    type.Field("TrustedTimeUrl", &ClockSettings::TrustedTimeUrl);
}

ClockSettings& ClockSettings::Current() {
    std::shared_ptr<ClockSettings>& held = Held();
    if (!held) {
        try {
            held = platform::Resources::Load<ClockSettings>(kPath);
        } catch (const std::exception& e) {
            platform::Log::Error(e.what());
        }
        // Reached after a throw and after a null load alike. The defaults are then held, so a
        // failed load is not tried again until SetCurrent is given null.
        if (!held) held = std::make_shared<ClockSettings>();
    }
    return *held;
}

void ClockSettings::SetCurrent(std::shared_ptr<ClockSettings> settings) {
    Held() = std::move(settings);
}

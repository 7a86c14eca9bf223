/*
 * Loads the red-envelope settings as a reflected asset and falls back to the defaults in the class
 * when the load gives nothing.
 */
#include "channel/features/HongbaoSettings.h"

#include "platform/content/Resources.h"
#include "platform/reflect/Reflect.h"

namespace HongbaoStarter {

void HongbaoSettings::Reflect(platform::TypeBuilder<HongbaoSettings>& type) {
    type.Field("CashWebHost", &HongbaoSettings::CashWebHost)
        .Field("TixianClosedText", &HongbaoSettings::TixianClosedText);
}

HongbaoSettings HongbaoSettings::Shared() {
    std::shared_ptr<HongbaoSettings> loaded = platform::Resources::Load<HongbaoSettings>(kPath);
    // The caller gets a copy, so changing it leaves the loaded asset as it was.
    return loaded ? *loaded : HongbaoSettings();
}

}  // namespace HongbaoStarter

SKYDASH_REGISTER_ASSET(HongbaoStarter::HongbaoSettings);

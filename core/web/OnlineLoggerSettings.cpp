/*
 * Registers the settings asset and exposes its fields by name, so asset data can set the upload
 * switch and the service address.
 */
#include "core/web/OnlineLoggerSettings.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Tools::Engine {

void OnlineLoggerSettings::Reflect(platform::TypeBuilder<OnlineLoggerSettings>& type) {
    type.Field("UploadEnabled", &OnlineLoggerSettings::UploadEnabled)
        .Field("ServiceURL", &OnlineLoggerSettings::ServiceURL);
}

}  // namespace Orvane::Tools::Engine

SKYDASH_REGISTER_ASSET(Orvane::Tools::Engine::OnlineLoggerSettings);

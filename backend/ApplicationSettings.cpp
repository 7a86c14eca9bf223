/*
 * Describes the settings asset to the reflection layer, one field under its own member name, and
 * registers the type.
 */
#include "backend/ApplicationSettings.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::Backend {

void ApplicationSettings::Reflect(platform::TypeBuilder<ApplicationSettings>& type) {
    type.Field("customCachePrefix", &ApplicationSettings::customCachePrefix);
}

}  // namespace Orvane::Services::Backend

SKYDASH_REGISTER_ASSET(Orvane::Services::Backend::ApplicationSettings);

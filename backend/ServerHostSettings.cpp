/*
 * Lists the two host strings under their names for the reflection system and registers the
 * settings type as an asset.
 */
#include "backend/ServerHostSettings.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::Backend {

void ServerHostSettings::Reflect(platform::TypeBuilder<ServerHostSettings>& type) {
    type.Field("ProductionHost", &ServerHostSettings::ProductionHost);
    type.Field("StagingHost", &ServerHostSettings::StagingHost);
}

}  // namespace Orvane::Services::Backend

SKYDASH_REGISTER_ASSET(Orvane::Services::Backend::ServerHostSettings);

/*
 * Binds the text name of each address to its member, so that generic reflection code can fill the
 * settings, and registers the type as an asset.
 */
#include "backend/MediaAddressSettings.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::DevTools {

void MediaAddressSettings::Reflect(platform::TypeBuilder<MediaAddressSettings>& type) {
    // The quoted name is separate from the member it binds: renaming the member alone leaves the
    // name used by reflection unchanged.
    type.Field("ProductionStorageLongAddress", &MediaAddressSettings::ProductionStorageLongAddress);
    type.Field("ProductionStorageShortAddress", &MediaAddressSettings::ProductionStorageShortAddress);
    type.Field("StagingStorageLongAddress", &MediaAddressSettings::StagingStorageLongAddress);
    type.Field("StagingStorageShortAddress", &MediaAddressSettings::StagingStorageShortAddress);
    type.Field("ProfilePictureHost", &MediaAddressSettings::ProfilePictureHost);
}

}  // namespace Orvane::Services::DevTools

SKYDASH_REGISTER_ASSET(Orvane::Services::DevTools::MediaAddressSettings);

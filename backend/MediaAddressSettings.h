#pragma once
// The addresses the media cache knows, settings of the build (content/resources/ZorbelData/MediaAddressSettings.json
// when shipped): the long path-style and the short address of the production and of the staging media store, whose
// long form is rewritten to the short one so that both forms of a stored file meet in one cache entry, and the host
// of the social network's profile pictures (scheme and host, no trailing "/"). An empty long address rewrites nothing.

#include <string>

#include "core/class/ScriptableSingleton.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::DevTools {

class MediaAddressSettings : public System::ScriptableSingleton<MediaAddressSettings> {
public:
    std::string ProductionStorageLongAddress;
    std::string ProductionStorageShortAddress;
    std::string StagingStorageLongAddress;
    std::string StagingStorageShortAddress;
    std::string ProfilePictureHost;

    static void Reflect(platform::TypeBuilder<MediaAddressSettings>& type);
};

}  // namespace Orvane::Services::DevTools

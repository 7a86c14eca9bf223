#pragma once
// The backend's API hosts, settings of the build (content/resources/ZorbelData/ServerHostSettings.json): a host name
// or address with an optional port ("api.example.com", "127.0.0.1:8443"), without scheme, path or trailing "/".
// Requests to them always go over HTTPS with the peer verified.

#include <string>

#include "core/class/ScriptableSingleton.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::Backend {

class ServerHostSettings : public System::ScriptableSingleton<ServerHostSettings> {
public:
    std::string ProductionHost;
    std::string StagingHost;

    static void Reflect(platform::TypeBuilder<ServerHostSettings>& type);
};

}  // namespace Orvane::Services::Backend

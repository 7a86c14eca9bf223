#pragma once
// The online logger's settings (content/resources/ZorbelData/OnlineLoggerSettings.json): whether uploads may go out
// at all, and the online log service's base address, ending in "/services/". Uploads carry the device's name and id
// and raw log text, so they stay off unless a build switches them on; the shipped asset leaves them off.

#include <string>

#include "core/class/ScriptableSingleton.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Tools::Engine {

class OnlineLoggerSettings : public System::ScriptableSingleton<OnlineLoggerSettings> {
public:
    bool UploadEnabled = false;
    // HTTPS; the client refuses plain HTTP to anything but the machine itself.
    std::string ServiceURL;

    static void Reflect(platform::TypeBuilder<OnlineLoggerSettings>& type);
};

}  // namespace Orvane::Tools::Engine

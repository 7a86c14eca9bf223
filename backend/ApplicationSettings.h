#pragma once
// The backend's application settings asset (content/resources/ZorbelData/ApplicationSettings.json when shipped): a
// cache prefix of the developer's choice, set in the editor. Nothing in the game reads it.

#include <string>

#include "core/class/ScriptableSingleton.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::Backend {

class ApplicationSettings : public System::ScriptableSingleton<ApplicationSettings> {
public:
    std::string customCachePrefix;

    static void Reflect(platform::TypeBuilder<ApplicationSettings>& type);
};

}  // namespace Orvane::Services::Backend

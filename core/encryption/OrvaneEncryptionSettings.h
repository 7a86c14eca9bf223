#pragma once
// Where the string encryption's pass phrase comes from: a settings asset of the build
// (content/resources/ZorbelData/OrvaneEncryptionSettings.json). No value is built into the code and none is shipped;
// a build that encrypts texts provides its own, and texts decrypt only under the phrase they were made with.

#include <string>

#include "core/class/ScriptableSingleton.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Zorbel::Tools::Encryption {

class OrvaneEncryptionSettings : public System::ScriptableSingleton<OrvaneEncryptionSettings> {
public:
    // 32 printable ASCII characters. A secret: never logged.
    std::string PassPhrase;

    static void Reflect(platform::TypeBuilder<OrvaneEncryptionSettings>& type);
};

}  // namespace Zorbel::Tools::Encryption

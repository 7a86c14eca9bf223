#pragma once
// Where the request signature's shared values come from: a settings asset of the build
// (content/resources/ZorbelData/EncryptionSettings.json). The server holds the same two values; none is built into
// the code or shipped, so a build that signs requests provides its own. Both are secrets: never logged.

#include <string>

#include "core/class/ScriptableSingleton.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::Backend {

class EncryptionSettings : public System::ScriptableSingleton<EncryptionSettings> {
public:
    // The signing key: 32 letters and digits (a longer one is cut at 32 bytes, a shorter one padded with zeros).
    std::string ENCRYPTION_KEY;
    // The letter of each decimal digit, "0" first: ten upper-case letters, or the table counts as missing.
    std::string DigitLetters;

    static void Reflect(platform::TypeBuilder<EncryptionSettings>& type);
};

}  // namespace Orvane::Services::Backend

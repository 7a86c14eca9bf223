/*
 * Gives the reflection layer the names of the two signing fields and registers the type as an
 * asset that can be loaded.
 */
#include "backend/EncryptionSettings.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::Backend {

void EncryptionSettings::Reflect(platform::TypeBuilder<EncryptionSettings>& type) {
    type.Field("ENCRYPTION_KEY", &EncryptionSettings::ENCRYPTION_KEY);
    type.Field("DigitLetters", &EncryptionSettings::DigitLetters);
}

}  // namespace Orvane::Services::Backend

SKYDASH_REGISTER_ASSET(Orvane::Services::Backend::EncryptionSettings);

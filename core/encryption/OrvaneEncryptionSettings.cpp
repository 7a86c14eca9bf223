/*
 * Ties the PassPhrase member to its field name and registers the settings type as an asset, so
 * data can fill it.
 */
#include "core/encryption/OrvaneEncryptionSettings.h"

#include "platform/reflect/Reflect.h"

namespace Zorbel::Tools::Encryption {

void OrvaneEncryptionSettings::Reflect(platform::TypeBuilder<OrvaneEncryptionSettings>& type) {
    type.Field("PassPhrase", &OrvaneEncryptionSettings::PassPhrase);
}

}  // namespace Zorbel::Tools::Encryption

SKYDASH_REGISTER_ASSET(Zorbel::Tools::Encryption::OrvaneEncryptionSettings);

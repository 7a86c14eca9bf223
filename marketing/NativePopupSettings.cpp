/*
 * Binds the two settings by name, so a loaded asset can replace the defaults set in the class.
 */
#include "marketing/NativePopupSettings.h"

#include "platform/reflect/Reflect.h"

void NativePopupSettings::Reflect(platform::TypeBuilder<NativePopupSettings>& type) {
    type.Field("BridgeClass", &NativePopupSettings::BridgeClass)
        .Field("RatingPageAddress", &NativePopupSettings::RatingPageAddress);
}

SKYDASH_REGISTER_ASSET(NativePopupSettings);

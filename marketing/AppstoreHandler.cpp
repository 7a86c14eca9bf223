/*
 * Hands the given id straight to the platform's current store-page opener.
 */
#include "marketing/AppstoreHandler.h"

#include "platform/device/StorePageOpener.h"

void AppstoreHandler::openAppInStore(const std::string& id) {
    platform::StorePageOpener::Current().Open(id);
}

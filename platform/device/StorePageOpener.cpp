/*
 * Builds the shared opener on the first call to Current.
 */
#include "platform/device/StorePageOpener.h"

namespace platform {

StorePageOpener& StorePageOpener::Current() {
    static StorePageOpener opener;
    return opener;
}

}  // namespace platform

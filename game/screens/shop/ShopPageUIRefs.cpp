/*
 * Registers the page marker and exposes its holder to reflection by name; it has no behaviour of
 * its own.
 */
#include "game/screens/shop/ShopPageUIRefs.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::ShopPageUIRefs);

namespace Orvane::Vorp::Shop {

void ShopPageUIRefs::Reflect(platform::TypeBuilder<ShopPageUIRefs>& type) {
    type.Field("cellsHolder", &ShopPageUIRefs::cellsHolder);
}

}  // namespace Orvane::Vorp::Shop

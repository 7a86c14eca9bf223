/*
 * Makes the holder assignable from a template file by reflecting it under the name "holder"; it
 * adds no behaviour.
 */
#include "game/screens/shop/Shop3DItemContainer.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::Shop3DItemContainer);

namespace Orvane::Vorp::Shop {

void Shop3DItemContainer::Reflect(platform::TypeBuilder<Shop3DItemContainer>& type) {
    type.Field("holder", &Shop3DItemContainer::holder);
}

}  // namespace Orvane::Vorp::Shop

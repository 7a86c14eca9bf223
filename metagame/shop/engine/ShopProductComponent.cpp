#include "metagame/shop/engine/ShopProductComponent.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Shop::ShopProductComponent);

namespace Orvane::Services::MetaGame::Shop {

void ShopProductComponent::Reflect(platform::TypeBuilder<ShopProductComponent>&) {}

}  // namespace Orvane::Services::MetaGame::Shop

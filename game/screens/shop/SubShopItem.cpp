/*
 * Registers the shop item asset and lets its trail and TownType be filled from data.
 */
#include "game/screens/shop/SubShopItem.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_ASSET(SubShopItem);

void SubShopItem::Reflect(platform::TypeBuilder<SubShopItem>& type) {
    type.Base<Orvane::Vorp::Shop::ShopItem>()
        .Field("trail", &SubShopItem::trail)
        .Field("TownType", &SubShopItem::TownType);
}

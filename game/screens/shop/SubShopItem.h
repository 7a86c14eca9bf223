#pragma once
// The game's shop item: every item of the shop's list is one. It adds the trail a "Trails" item puts on the
// runner's hands and the game's own town type, which the shop's sections, counters, random unlocks, chest room and
// free-skin popup read (the module's townType decides the redeem codes and the unlock or try-on button).

#include "game/screens/shop/ShopItem.h"

class SubShopItem : public Orvane::Vorp::Shop::ShopItem {
public:
    static void Reflect(platform::TypeBuilder<SubShopItem>& type);

    platform::TemplateRef trail;
    // Left unset in a file it reads Rewarded, as a new asset has it.
    Orvane::Vorp::Shop::TownType TownType = Orvane::Vorp::Shop::TownType::Rewarded;
};

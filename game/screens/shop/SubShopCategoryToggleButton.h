#pragma once
// The game's category tab: an unselected tab sits lower, its logo with it.

#include "game/screens/shop/ShopCategoryToggleButton.h"

class SubShopCategoryToggleButton : public Orvane::Vorp::Shop::ShopCategoryToggleButton {
public:
    static void Reflect(platform::TypeBuilder<SubShopCategoryToggleButton>& type);

    float notSelectedOffset = 20;

    void UpdateUI(bool selected) override;
};

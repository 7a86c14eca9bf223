#pragma once
// What the game flow asks of the skin shop beyond the looks the race dresses with (the game's shop controller
// implements it, beside RaceShop): whether its canvas is open, the selected item's asset name, an item's look by id,
// and the developer switch that unlocks everything.

#include <optional>
#include <string>
#include <string_view>

#include "game/race/director/RaceShop.h"

class GameShop {
public:
    virtual ~GameShop() = default;

    virtual bool IsShopCanvasActive() const = 0;
    virtual void CloseShop() = 0;
    // The asset name of the selected item of the category; empty when none is selected.
    virtual std::string GetSelectedItemName(std::string_view category) = 0;
    virtual std::optional<ShopLook> GetItemLook(std::string_view id) = 0;
    // Unlocks every item that is not unlocked, through its shop cell.
    virtual void UnlockAllItems() = 0;
};

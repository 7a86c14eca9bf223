#pragma once
// The coin random-unlock button of the game's shop pages.

#include "game/screens/popups/UnlockRandomCoinItemButton.h"

class SubUnlockRandomCoinsItemButton : public Orvane::Vorp::Shop::UnlockRandomCoinItemButton {
public:
    static void Reflect(platform::TypeBuilder<SubUnlockRandomCoinsItemButton>& type);
};

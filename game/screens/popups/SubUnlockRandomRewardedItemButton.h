#pragma once
// The advert random-unlock button of the game's shop pages: its advert's prize comes from the page shown first.

#include "game/screens/popups/UnlockRandomRewardedItemButton.h"

class SubUnlockRandomRewardedItemButton : public Orvane::Vorp::Shop::UnlockRandomRewardedItemButton {
public:
    static void Reflect(platform::TypeBuilder<SubUnlockRandomRewardedItemButton>& type);

    using UnlockRandomRewardedItemButton::GetUnlockableItems;
    // The locked rewarded items of the active category on the page shown.
    Cells GetUnlockableItems() override { return Candidates(Orvane::Vorp::Shop::TownType::Rewarded, true); }
};

#pragma once
// The game's random-unlock button: candidates go by the game's own town type of each item, over every page of the
// active category, and no touch reaches the UI while the wheel turns (the event system is switched back on however
// the wheel ends).

#include "game/screens/popups/UnlockRandomItemButton.h"
#include "game/screens/shop/ShopTypes.h"

class SubUnlockRandomItemButton : public Orvane::Vorp::Shop::UnlockRandomItemButton {
public:
    static void Reflect(platform::TypeBuilder<SubUnlockRandomItemButton>& type);

    using UnlockRandomItemButton::GetUnlockableItems;
    // The active category's locked game items of that town type, on every page.
    Cells GetUnlockableItems(Orvane::Vorp::Shop::TownType town);
    platform::Routine UnlockRandomAnimation(Cells cells, std::function<void()> finish) override;

protected:
    // The active category's locked game items of that town type, on the page shown only when `pageOnly`.
    Cells Candidates(Orvane::Vorp::Shop::TownType town, bool pageOnly);
};

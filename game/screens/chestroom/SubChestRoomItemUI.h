#pragma once
// The game's chest view: a click runs the weighted draw of the best prize before the chest opens, under the same
// guard as the module's (the chest is closed and a key is left).

#include "game/screens/chestroom/ChestRoomItemUI.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class SubChestRoomItemUI : public Orvane::Vorp::ChestRoom::ChestRoomItemUI {
public:
    static void Reflect(platform::TypeBuilder<SubChestRoomItemUI>& type);

    void OnClick() override;
    // Shows the new item in place of the old one, which it returns.
    Orvane::Vorp::ChestRoom::ChestRoomItemPtr ChangeItem(Orvane::Vorp::ChestRoom::ChestRoomItemPtr newItem);
};

#pragma once
// The game's chest content: the module's record, with the same constructors.

#include "game/screens/chestroom/ChestRoomItem.h"

class SubChestRoomItem : public Orvane::Vorp::ChestRoom::ChestRoomItem {
public:
    using ChestRoomItem::ChestRoomItem;
};

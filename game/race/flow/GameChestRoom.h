#pragma once
// What the game flow asks of the chest room (the game's chest room wrapper implements it): the module's start, the
// key of a won classic race, the keys and unlock state the end screen shows, and the coin chests' amounts (which the
// daily race sets).

#include <vector>

class GameChestRoom {
public:
    virtual ~GameChestRoom() = default;

    // Starts the chest-room module, once, from the game flow's initialisation.
    virtual void InitModule() = 0;
    virtual void WinKey() = 0;
    virtual int KeysCount() const = 0;
    virtual bool ChestRoomUnlocked() const = 0;
    // The coin amounts of the chests a visit holds beside its prizes.
    virtual void SetCoinAmounts(std::vector<int> amounts) = 0;
};

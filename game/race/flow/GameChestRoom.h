#pragma once
// What the game flow asks of the chest room (the game's chest room wrapper implements it): the module's start, the
// key of a won classic race, and the keys and unlock state the end screen shows.

class GameChestRoom {
public:
    virtual ~GameChestRoom() = default;

    // Starts the chest-room module, once, from the game flow's initialisation.
    virtual void InitModule() = 0;
    virtual void WinKey() = 0;
    virtual int KeysCount() const = 0;
    virtual bool ChestRoomUnlocked() const = 0;
};

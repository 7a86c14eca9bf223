#pragma once
// What the track builder asks of the skin shop (the game's shop controller implements it): whether a redeem-code
// skin (module town type Native) is still locked. Only then is an egg hidden on the track.

class TrackShop {
public:
    virtual ~TrackShop() = default;

    // At least one of the shop's Native items has the status Locked.
    virtual bool HasLockedNativeItem() = 0;
};

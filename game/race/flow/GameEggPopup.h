#pragma once
// What the game flow asks of the egg popup (the redeem-egg popup implements it): its pass on every return to the
// menu, in which it shows itself when the race found eggs.

class GameEggPopup {
public:
    virtual ~GameEggPopup() = default;

    virtual void Show() = 0;
};

#pragma once
// What the race director needs of the computer eagle beyond the runner it is (the eagle bot implements it): whom it
// hunts, and the event it raises when it catches the player's chick.

#include "platform/ui/Signal.h"

class PlayerBehaviour;

class ChaosEagle {
public:
    virtual ~ChaosEagle() = default;

    virtual void SetEagleTarget(PlayerBehaviour* target) = 0;
    virtual platform::Signal<>& EagleWinHandler() = 0;
};

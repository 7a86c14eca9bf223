#pragma once
// What the track asks of the game flow beyond the race's own calls (the game controller implements it): the event
// an egg raises when the player's runner finds it. The game flow's handler counts the egg and shows its marker.

#include "platform/ui/Signal.h"

class TrackFlow {
public:
    virtual ~TrackFlow() = default;

    virtual platform::Signal<>& TriggerEggHandler() = 0;
};

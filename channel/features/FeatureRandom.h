#pragma once
// The draws the channel panels make while the menu shows (the limited box's suit, the bullet screen's lines and
// pauses) come from a stream of the panel's own, so that opening the menu never moves the course of the next race,
// which the process-wide generator decides. The stream follows the run's seed, so a run given --seed draws the same
// suits and lines.

#include "platform/random/RandomGenerator.h"

class FeatureRandom {
public:
    // A stream for one panel, made when the panel is: from the run's seed, without drawing from the race's stream.
    static platform::RandomGenerator NewStream();
};

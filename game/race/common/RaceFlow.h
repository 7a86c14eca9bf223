#pragma once
// What the race calls of the game flow (the game controller implements it): the stage index, the ends of the
// races, the eagle warning and the chick icons, and the measured frame rate the follow camera sets shadows by.

#include "platform/loop/Time.h"

class RaceFlow {
public:
    virtual ~RaceFlow() = default;

    // The stage index, 0 for the first stage.
    virtual int GetCurrentStage() const = 0;
    // End of a classic or daily race, with the player's place.
    virtual void EndGame(int place) = 0;
    // End of a chaos race.
    virtual void EndGame(bool isWin) = 0;
    // The warning that the eagle is close behind the player.
    virtual void ActiveUIWarning(bool active) = 0;
    // A chick was caught: one chick icon changes.
    virtual void ShowChickIcon() = 0;
    // The frame rate the game measures, in frames per second of unscaled time; a flow that measures none reports
    // the target frame rate.
    virtual float GetFps() const { return static_cast<float>(platform::Time::TargetFrameRate()); }
};

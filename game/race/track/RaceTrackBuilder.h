#pragma once
// What the game flow asks of the track builder (the pattern controller implements it, beside RaceTrack): build the
// track of a stage. The pieces it builds are read through RaceTrack; a rebuild destroys the old ones, so nobody
// keeps them across a rebuild but through the handles RaceTrack hands out.

class RaceTrackBuilder {
public:
    virtual ~RaceTrackBuilder() = default;

    // Once, from the game flow's initialisation: builds the track of the stage.
    virtual void Init(int stage) = 0;
    // Rebuilds the track: a stage index, or 10000 (the eagle chase) and 9999 (the chick race).
    virtual void SpawnStage(int stage) = 0;
};

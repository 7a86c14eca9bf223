#pragma once
// What the game flow asks of the sound controller: the menu music.

class GameMusic {
public:
    virtual ~GameMusic() = default;

    // The classic tune, or the daily one.
    virtual void PlayBgm(bool classic) = 0;
};

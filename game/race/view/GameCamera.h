#pragma once
// What the game flow calls of the follow camera (the camera controller implements it, beside RaceCamera): its
// start, its step, and its race start, win glide and reset.

class GameCamera {
public:
    virtual ~GameCamera() = default;

    virtual void Init() = 0;
    // One physics step of following the player's runner.
    virtual void CameraFixedUpdate() = 0;
    virtual void Play() = 0;
    virtual void CameraWin() = 0;
    virtual void Reset() = 0;
    // Starts the field-of-view change that follows the runner's size.
    virtual void SetFOV() = 0;
};

#pragma once
// What the runners call of the follow camera (the camera controller implements it): the zipline view of the
// player's runner and the end-of-race glides.

namespace platform {
class SceneObject;
}

class RaceCamera {
public:
    virtual ~RaceCamera() = default;

    // Turn toward the zipline's end while the player's runner rides it.
    virtual void SetTyrolienneToLookAt(platform::SceneObject& target) = 0;
    // The camera's zipline flag.
    virtual void SetOnTyrolienne(bool riding) = 0;
    // One step of the glide toward the player's runner (its win routine), or toward a target (a lose routine).
    virtual void CameraWinFixedUpdate() = 0;
    virtual void CameraWinFixedUpdate(platform::SceneObject& target) = 0;
};

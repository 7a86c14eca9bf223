#pragma once
// What the race asks of the skill manager (it implements this): the transform's speed and size on the player's
// runner, and the follow camera's view. Without a skill manager the runner keeps its own speed and size and the
// camera its own view.

namespace platform {
class Transform;
}

class RunnerSkills {
public:
    virtual ~RunnerSkills() = default;

    // The start speed with the transform's speed skill applied (unchanged while the transform is off).
    virtual float MoveSpeed(float speed) = 0;
    // Scales the runner's visual by the size skill (scale 1 while the transform is off).
    virtual void SizeIncrease(platform::Transform& visual) = 0;
    // The camera's start field of view with the transform's size skill applied (unchanged while it is off).
    virtual float CameraDistance(float startDistance) = 0;
};

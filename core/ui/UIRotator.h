#pragma once
// Turns its object at a constant angular speed in game time (loading spinners, shining rays behind a reward); it
// stands still while the game is paused by a time scale of 0.

#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
class Transform;
}  // namespace platform

namespace Orvane::Tools::UI {

class UIRotator : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<UIRotator>& type);

    UIRotator();

    // Degrees per second about each axis.
    glm::vec3 rotationSpeed{0.0f, 0.0f, 180.0f};
    // Its object's transform.
    platform::Transform& t;

protected:
    void OnFrame() override;
};

}  // namespace Orvane::Tools::UI

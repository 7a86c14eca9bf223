#pragma once
// A dissolve of the whole screen: a mask's pattern eats the image away as Progress grows, with a coloured edge; the
// mask's offset follows the camera across, so that the pattern seems to stay in the world.

#include <memory>

#include <glm/glm.hpp>

#include "game/screens/effects/ScreenEffect.h"
#include "platform/math/Color.h"

class Dissolve : public ScreenEffect {
public:
    static void Reflect(platform::TypeBuilder<Dissolve>& type);

    float Progress = 0;
    float Gradient = 1;
    glm::vec2 Offset{0.0f, 0.0f};
    glm::vec2 Scale{1.0f, 1.0f};
    std::shared_ptr<platform::Texture> DissolveMask;
    platform::Color DissolveColor;
    float PerspectiveFactor = 1;

protected:
    void SetProperties(platform::Material& target) override;
};

#pragma once
// A shock wave across the whole screen: a ring of WaveWidth that bends the image with Force, spreading from Origin
// as Progress grows.

#include <glm/glm.hpp>

#include "game/screens/effects/ScreenEffect.h"

class ShockWave : public ScreenEffect {
public:
    static void Reflect(platform::TypeBuilder<ShockWave>& type);

    float Progress = 0;
    float WaveWidth = 0.1f;
    float Force = 0.1f;
    glm::vec2 Origin{0.0f, 0.0f};

protected:
    void SetProperties(platform::Material& target) override;
};

#pragma once
// A deformation of the whole screen: a mask's pattern pushes the image aside with Force as Progress grows.

#include <memory>

#include <glm/glm.hpp>

#include "game/screens/effects/ScreenEffect.h"

class Deform : public ScreenEffect {
public:
    static void Reflect(platform::TypeBuilder<Deform>& type);

    float Progress = 0;
    float Force = 0;
    float Gradient = 1;
    glm::vec2 Offset{0.0f, 0.0f};
    glm::vec2 Scale{1.0f, 1.0f};
    std::shared_ptr<platform::Texture> Mask;

protected:
    void SetProperties(platform::Material& target) override;
};

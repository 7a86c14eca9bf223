#pragma once
// A blur of the whole screen away from a centre point, as strong as Progress × blurStrength, in screen pixels of the
// device's density (so that it looks the same on every screen). A device that reports no density counts as 458 dpi.

#include <glm/glm.hpp>

#include "game/screens/effects/ScreenEffect.h"

class DirectionalBlur : public ScreenEffect {
public:
    static constexpr float DefaultDpi = 458;

    static void Reflect(platform::TypeBuilder<DirectionalBlur>& type);

    // The device's dots per inch, or DefaultDpi when it reports 0 or less.
    static float Dpi();

    float Progress = 0;
    float blurStrength = 0;
    glm::vec2 ScreenSpaceCenter{0.0f, 0.0f};

protected:
    void OnCreate() override;
    void SetProperties(platform::Material& target) override;
};

#pragma once
// Widens an orthographic camera on screens narrower than a reference aspect, so that the reference width stays in
// view: when created, with r = Coefficient x (Ratio.x / Ratio.y) / (screen width / screen height), a camera whose
// r is above 1 gets its orthographic size multiplied by r. A zero reference or screen height leaves it unchanged.

#include <glm/vec2.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Tools::Engine {

class CameraResizer : public platform::Behaviour {
public:
    // The reference aspect as width and height.
    glm::vec2 Ratio{9.0f, 16.0f};
    float Coefficient = 1.0f;
    platform::Ref<platform::Camera> cam;

    static void Reflect(platform::TypeBuilder<CameraResizer>& type);

    // The factor for a screen of that size; 1 when either height is 0.
    float Factor(int screenWidth, int screenHeight) const;

protected:
    void OnCreate() override;
};

}  // namespace Orvane::Tools::Engine

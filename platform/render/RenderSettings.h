#pragma once
// The scene-wide look the game sets: fog on or off and its colour, the skybox material and the ambient light. Kept by
// the current GraphicsDevice.

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace platform {

struct RenderSettings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::shared_ptr<Material> skybox;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
};

}  // namespace platform

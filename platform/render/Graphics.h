#pragma once
// The engine's immediate drawing calls on the current GraphicsDevice. Nothing is shaded: a blit copies pixels.

#include <memory>

#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

namespace platform {

class Graphics {
public:
    // Copies `source` into `destination`, scaled to its size (nearest pixel), and makes `destination` the active
    // render texture, as the engine's blit does. A null destination (the screen, which is not modelled) does nothing.
    static void Blit(const Texture& source, const std::shared_ptr<RenderTexture>& destination);
};

}  // namespace platform

#pragma once
// The state the engine keeps for drawing: the active render texture, the pool of temporary render textures and the
// scene-wide render settings (fog, skybox).
// Game code reaches it through RenderTexture's statics and Graphics; the app and tests may make their own and set
// it current, otherwise a process-wide one is made on first use.

#include <memory>

#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderTexturePool.h"

namespace platform {

class GraphicsDevice {
public:
    GraphicsDevice() = default;
    // Clears itself as current when it is.
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    // The one set with SetCurrent, else the process-wide one.
    static GraphicsDevice& Current();
    // nullptr goes back to the process-wide one.
    static void SetCurrent(GraphicsDevice* device);

    RenderTexturePool& TexturePool() { return _pool; }
    const std::shared_ptr<RenderTexture>& ActiveTexture() const { return _active; }
    void SetActiveTexture(std::shared_ptr<RenderTexture> texture) { _active = std::move(texture); }
    RenderSettings& Settings() { return _settings; }

private:
    RenderTexturePool _pool;
    std::shared_ptr<RenderTexture> _active;
    RenderSettings _settings;
};

}  // namespace platform

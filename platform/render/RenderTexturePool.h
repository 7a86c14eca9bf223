#pragma once
// The engine's pool of temporary render textures: Get hands out a released texture of the same description when
// there is one (the most recently released first), else makes one; Release takes it back for reuse. Counts and the
// textures handed out are readable, so tests can check that code gives back what it takes. Released textures stay
// in the pool until DiscardFree.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderTexture.h"

namespace platform {

class RenderTexturePool {
public:
    // Throws std::invalid_argument when the size is out of bounds (Texture::IsValidSize).
    std::shared_ptr<RenderTexture> Get(int width, int height, int depthBits = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default,
                                       RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    // Null does nothing; a texture that is not out from this pool (never from it, or released already) is refused
    // with a warning.
    void Release(const std::shared_ptr<RenderTexture>& texture);

    // Handed out and not yet released.
    size_t LiveCount() const;
    // Released and waiting for reuse.
    size_t FreeCount() const { return _entries.size() - LiveCount(); }
    // Made over the pool's life (reuses not counted).
    int64_t CreatedCount() const { return _created; }
    std::vector<std::shared_ptr<RenderTexture>> LiveTextures() const;
    // Drops the released textures.
    void DiscardFree();

private:
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        bool live;
        uint64_t releasedOrder;  // when it was last released; the newest is reused first
    };

    std::vector<Entry> _entries;
    int64_t _created = 0;
    uint64_t _releases = 0;
};

}  // namespace platform

/*
 * Lends out render textures and keeps a list entry for each one, lent or free. Get marks an entry
 * live and Release marks it free with a rising number, by which the next Get picks among equals.
 * Release leaves the texture itself untouched, so its draw count and created flag carry over to
 * the next borrower.
 */
#include "platform/render/RenderTexturePool.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace platform {

std::shared_ptr<RenderTexture> RenderTexturePool::Get(int width, int height, int depthBits, RenderTextureFormat format,
                                                      RenderTextureReadWrite readWrite) {
    Entry* reuse = nullptr;
    for (Entry& entry : _entries) {
        const RenderTexture& t = *entry.texture;
        if (entry.live || t.Width() != width || t.Height() != height || t.DepthBits() != depthBits ||
            t.Format() != format || t.ReadWrite() != readWrite)
            continue;
        // With A released as number 1 and B as number 2, a request that fits both gets B.
        if (!reuse || entry.releasedOrder > reuse->releasedOrder) reuse = &entry;
    }
    if (!reuse) {
        // The constructor throws on a bad size before the count or the list has changed.
        auto texture = std::make_shared<RenderTexture>(width, height, depthBits, format, readWrite);
        texture->_temporary = true;
        ++_created;
        _entries.push_back({std::move(texture), false, 0});
        // Taken only after the push, which may move the entries and leave older pointers dangling.
        reuse = &_entries.back();
    }
    reuse->live = true;
    reuse->texture->SetName("TempBuffer " + std::to_string(width) + "x" + std::to_string(height));
    return reuse->texture;
}

void RenderTexturePool::Release(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.texture == texture; });
    if (found == _entries.end() || !found->live) {
        Log::Warningf("ReleaseTemporary: render texture '{}' is not out from the pool", texture->Name());
        return;
    }
    found->live = false;
    found->releasedOrder = ++_releases;
}

size_t RenderTexturePool::LiveCount() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.live; }));
}

std::vector<std::shared_ptr<RenderTexture>> RenderTexturePool::LiveTextures() const {
    std::vector<std::shared_ptr<RenderTexture>> live;
    for (const Entry& entry : _entries)
        if (entry.live) live.push_back(entry.texture);
    return live;
}

// Live entries must stay, or their later Release would be refused.
void RenderTexturePool::DiscardFree() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.live; });
}

}  // namespace platform

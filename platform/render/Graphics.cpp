/*
 * Copies a texture's pixels into a render texture on the CPU, four bytes at a time, then makes
 * that render texture active; a null destination returns first, leaving the active texture as it
 * was.
 */
#include "platform/render/Graphics.h"

#include <algorithm>

namespace platform {

void Graphics::Blit(const Texture& source, const std::shared_ptr<RenderTexture>& destination) {
    if (!destination) return;
    destination->NoteDraw();
    RenderTexture& to = *destination;
    std::span<const uint8_t> from = source.Pixels();
    std::span<uint8_t> pixels = to.Pixels();
    // Rows are in file order in both, so the mapping is the same whichever way y is counted.
    for (int y = 0; y < to.Height(); ++y) {
        // The product is taken in 64 bits so large sizes cannot overflow, and the division rounds
        // down, which keeps the row inside the source: 4 rows into 8 maps y = 7 to 28 / 8 = 3.
        int sy = static_cast<int>(static_cast<int64_t>(y) * source.Height() / to.Height());
        for (int x = 0; x < to.Width(); ++x) {
            int sx = static_cast<int>(static_cast<int64_t>(x) * source.Width() / to.Width());
            size_t s = (static_cast<size_t>(sy) * static_cast<size_t>(source.Width()) + static_cast<size_t>(sx)) * 4;
            size_t d = (static_cast<size_t>(y) * static_cast<size_t>(to.Width()) + static_cast<size_t>(x)) * 4;
            std::copy_n(from.begin() + static_cast<long>(s), 4, pixels.begin() + static_cast<long>(d));
        }
    }
    RenderTexture::SetActive(destination);
}

}  // namespace platform

#pragma once
// A CPU-side image, as the engine's readable textures are: a size, a declared format, its pixels, reads and writes of
// pixel blocks, reads back from the active render texture, and PNG encoding and decoding for the code that stores or
// sends images. Coordinates follow Texture: (0, 0) is the bottom-left pixel.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureFormat.h"

namespace platform {

class Texture2D : public Texture {
public:
    // Transparent black pixels; throws std::invalid_argument when IsValidSize refuses the size.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    TextureFormat Format() const { return _format; }
    bool HasMipChain() const { return _mipChain; }

    // A new size (and format) with transparent black pixels: the engine leaves the content undefined, so nothing of
    // the old image is kept. False, with the texture unchanged, when the size is out of bounds.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);
    // The engine's older name for Reinitialize.
    bool Resize(int width, int height) { return Reinitialize(width, height); }

    // Writes outside the texture are ignored.
    void SetPixel(int x, int y, const Color& color);
    // Every pixel, rows from the bottom up.
    std::vector<Color> GetPixels() const;
    // A block, rows from the bottom up; throws std::out_of_range when it does not lie inside the texture.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Throws std::invalid_argument when the count is not the texture's (or the block's) pixel count, and
    // std::out_of_range when the block does not lie inside the texture.
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);

    // Uploads the pixels to the GPU in the engine; here it only counts, so tests can see that code completed its
    // writes.
    void Apply() { ++_applyCount; }
    int64_t ApplyCount() const { return _applyCount; }

    // Copies `source` of the active render texture (see RenderTexture::Active) to (destX, destY) here. The part that
    // lies outside either texture is left out, with a warning. False, with a warning, when no render texture is
    // active.
    bool ReadPixels(const Rect& source, int destX, int destY);

    // The image as PNG; empty when encoding fails.
    std::vector<uint8_t> EncodeToPNG() const;
    // Decodes PNG or JPEG data and takes the decoded image's size and pixels (format RGBA32). False, with the texture
    // unchanged, when the data is not an image or its size is out of bounds.
    bool LoadImage(std::span<const uint8_t> bytes);

private:
    void CheckBlock(int x, int y, int blockWidth, int blockHeight) const;

    TextureFormat _format;
    bool _mipChain;
    int64_t _applyCount = 0;
};

}  // namespace platform

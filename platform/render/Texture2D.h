#pragma once
// A CPU-side RGBA8 image, as the engine's readable textures are: a size, its pixels, and PNG encoding and decoding
// for the code that stores or sends images. Rows run top to bottom, 4 bytes (R, G, B, A) per pixel.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Texture2D {
public:
    // Bounds on a texture's size, so that sizes from outside (stored JSON, a decoded header) cannot ask for an
    // absurd allocation.
    static constexpr int MaxSide = 16384;
    static constexpr int64_t MaxPixels = int64_t{64} * 1024 * 1024;
    static bool IsValidSize(int64_t width, int64_t height);

    // Transparent black pixels; throws std::invalid_argument when IsValidSize refuses the size.
    Texture2D(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<const uint8_t> Pixels() const { return _pixels; }
    std::span<uint8_t> Pixels() { return _pixels; }

    // The image as PNG; empty when encoding fails.
    std::vector<uint8_t> EncodeToPNG() const;
    // Decodes PNG or JPEG data and takes the decoded image's size and pixels. False, with the texture unchanged, when
    // the data is not an image or its size is out of bounds.
    bool LoadImage(std::span<const uint8_t> bytes);

private:
    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
};

}  // namespace platform

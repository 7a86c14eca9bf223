/*
 * Reads, writes, copies, encodes and decodes the RGBA8 pixels that Texture stores. Block calls
 * pass through CheckBlock and then address pixels from the bottom-left, while the PNG and decoding
 * paths hand whole buffers to and from stb in stored order, top row first, so they need no flip.
 * The declared format and mip flag are only recorded and never change how bytes are laid out.
 */
#include "platform/render/Texture2D.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/render/RenderTexture.h"

namespace platform {

namespace {

// Must match the bytes per pixel of Texture's storage, since ReadPixels, EncodeToPNG and LoadImage
// all compute byte positions or sizes from it.
constexpr int Channels = 4;

// Callback for stb's writer: context is the vector EncodeToPNG passes in, and each piece is added
// after the ones before it.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

void Store(uint8_t* pixel, const Color& color) {
    pixel[0] = Color::ToByte(color.r);
    pixel[1] = Color::ToByte(color.g);
    pixel[2] = Color::ToByte(color.b);
    pixel[3] = Color::ToByte(color.a);
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(width, height), _format(format), _mipChain(mipChain) {}

bool Texture2D::Reinitialize(int width, int height) {
    return Reinitialize(width, height, _format, _mipChain);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    // Tested here so that a bad size gives false; ResetStorage would throw for it.
    if (!IsValidSize(width, height)) return false;
    ResetStorage(width, height);
    _format = format;
    _mipChain = mipChain;
    return true;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (!InBounds(x, y)) return;
    Store(&Pixels()[Offset(x, y)], color);
}

std::vector<Color> Texture2D::GetPixels() const {
    return GetPixels(0, 0, Width(), Height());
}

// The sums are made in 64 bits, because x = 2147483647 with a width of 1 would overflow an int. An
// empty block passes, even one that starts right at the edge (x equal to Width()).
void Texture2D::CheckBlock(int x, int y, int blockWidth, int blockHeight) const {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || int64_t{x} + blockWidth > Width() ||
        int64_t{y} + blockHeight > Height())
        throw std::out_of_range("pixel block (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                                std::to_string(blockWidth) + "x" + std::to_string(blockHeight) + ") is outside the " +
                                std::to_string(Width()) + "x" + std::to_string(Height()) + " texture");
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    CheckBlock(x, y, blockWidth, blockHeight);
    std::vector<Color> colors;
    colors.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    // Colour (column, row) lands at index (row - y) * blockWidth + (column - x), the same order
    // SetPixels expects.
    for (int row = y; row < y + blockHeight; ++row)
        for (int column = x; column < x + blockWidth; ++column) colors.push_back(GetPixel(column, row));
    return colors;
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    SetPixels(0, 0, Width(), Height(), colors);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    CheckBlock(x, y, blockWidth, blockHeight);
    // Checked before the first write, so a wrong count leaves the pixels untouched. A 3x2 block
    // needs 6 colours, and colors[3] goes to (x, y + 1).
    if (colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight))
        throw std::invalid_argument("SetPixels: " + std::to_string(colors.size()) + " colours for a block of " +
                                    std::to_string(blockWidth) + "x" + std::to_string(blockHeight));
    std::span<uint8_t> pixels = Pixels();
    size_t next = 0;
    for (int row = y; row < y + blockHeight; ++row)
        for (int column = x; column < x + blockWidth; ++column) Store(&pixels[Offset(column, row)], colors[next++]);
}

// Copies bytes one pixel at a time, testing each against both textures, and returns true even when
// all of it was clipped. A width or height below 1 copies nothing and gives no warning.
bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    std::shared_ptr<RenderTexture> active = RenderTexture::Active();
    if (!active) {
        Log::Warning("ReadPixels: no render texture is active");
        return false;
    }
    // Floor, not a plain cast, keeps negative origins consistent: -0.5 becomes -1 where a cast
    // would give 0. The size below is truncated, so 2.9 gives 2 pixels.
    int left = static_cast<int>(std::floor(source.x));
    int bottom = static_cast<int>(std::floor(source.y));
    int width = static_cast<int>(source.width);
    int height = static_cast<int>(source.height);
    bool clipped = false;
    // as_const picks the read-only overload of Pixels for the source.
    std::span<const uint8_t> from = std::as_const(*active).Pixels();
    std::span<uint8_t> to = Pixels();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            int sx = left + column;
            int sy = bottom + row;
            int dx = destX + column;
            int dy = destY + row;
            if (sx < 0 || sy < 0 || sx >= active->Width() || sy >= active->Height() || !InBounds(dx, dy)) {
                // Only noted here, so that a clipped copy logs one warning after the loops and not
                // one per pixel.
                clipped = true;
                continue;
            }
            // The same flip as Offset, but with the render texture's own size: in an 8x4 target
            // (2, 1) is at byte (2 * 8 + 2) * 4 = 72.
            size_t s = (static_cast<size_t>(active->Height() - 1 - sy) * static_cast<size_t>(active->Width()) +
                        static_cast<size_t>(sx)) *
                       Channels;
            size_t d = Offset(dx, dy);
            for (int c = 0; c < Channels; ++c) to[d + c] = from[s + c];
        }
    }
    if (clipped)
        Log::Warningf(
            "ReadPixels: the part of ({}, {}, {}x{}) outside the {}x{} render texture or the {}x{} texture "
            "was left out",
            left, bottom, width, height, active->Width(), active->Height(), Width(), Height());
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> png;
    std::span<const uint8_t> pixels = Pixels();
    // The last argument is the row stride in bytes; rows are packed without padding. Four channels
    // are written whatever format is declared.
    if (stbi_write_png_to_func(AppendBytes, &png, Width(), Height(), Channels, pixels.data(), Width() * Channels) == 0)
        png.clear();
    return png;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    // stb takes the length as an int, so longer data is refused before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header's size is checked before decoding: a small file can announce a huge image.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) return false;
    if (!IsValidSize(width, height)) return false;
    // The last argument asks for four channels whatever the file holds, so a 2x2 JPEG with three
    // still decodes to 16 bytes, the count TakeStorage demands. The file's own count ends up in
    // channels and is not used.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, Channels);
    if (!decoded) return false;
    TakeStorage(
        width, height,
        std::vector<uint8_t>(decoded, decoded + static_cast<size_t>(width) * static_cast<size_t>(height) * Channels));
    // The vector above holds a copy; the decoder's buffer is still ours to release.
    stbi_image_free(decoded);
    _format = TextureFormat::RGBA32;
    return true;
}

}  // namespace platform

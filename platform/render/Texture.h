#pragma once
// What every texture shares: a name, a size and its pixels, kept on the CPU as RGBA8 (4 bytes per pixel, rows top to
// bottom as image files store them). Texture2D is an image the game reads and writes; RenderTexture is a target
// cameras and blits draw into. Textures are assets: materials, sprites and widgets share them (std::shared_ptr).
//
// Pixel coordinates in every accessor (GetPixel, SetPixels, rectangles) follow the engine: (0, 0) is the bottom-left
// pixel and y grows upward. Only the raw Pixels() span is in file order.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

class Texture {
public:
    // Bounds on a texture's size, so that sizes from outside (stored JSON, a decoded header, a widget's size) cannot
    // ask for an absurd allocation.
    static constexpr int MaxSide = 16384;
    static constexpr int64_t MaxPixels = int64_t{64} * 1024 * 1024;
    static bool IsValidSize(int64_t width, int64_t height);

    virtual ~Texture() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // The raw pixels, RGBA8, rows top to bottom.
    std::span<const uint8_t> Pixels() const;
    std::span<uint8_t> Pixels();

    // (0, 0) is the bottom-left pixel; outside the texture reads transparent black.
    Color GetPixel(int x, int y) const;

protected:
    // Throws std::invalid_argument when IsValidSize refuses the size. Pixels are transparent black; a render texture
    // asks for them to be made on first use (`allocateNow` false), since most are never read.
    Texture(int width, int height, bool allocateNow = true);
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    static void CheckSize(int64_t width, int64_t height);
    // A new size with transparent black pixels.
    void ResetStorage(int width, int height);
    void TakeStorage(int width, int height, std::vector<uint8_t> pixels);
    void EnsureStorage() const;
    // Frees the pixels; the next use makes them again, transparent black.
    void DropStorage() {
        _pixels = {};
        _pendingFill.reset();
    }
    // Every pixel takes this colour, written only when the pixels are next used: a clear nobody reads costs nothing.
    void FillLater(const std::array<uint8_t, 4>& rgba) {
        _pixels = {};
        _pendingFill = rgba;
    }
    size_t Offset(int x, int y) const;  // of pixel (x, y), y from the bottom; the caller checks the bounds
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

private:
    std::string _name;
    int _width;
    int _height;
    mutable std::vector<uint8_t> _pixels;  // empty until first used
    mutable std::optional<std::array<uint8_t, 4>> _pendingFill;
};

}  // namespace platform

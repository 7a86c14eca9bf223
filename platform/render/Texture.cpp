/*
 * Keeps a texture's RGBA8 bytes and creates them on demand. Pixel access goes through
 * EnsureStorage, which applies a waiting fill colour or allocates zeroed bytes; it is const and
 * writes mutable members, so even a read may allocate. Spans from Pixels point into that storage
 * and go stale once it is replaced or dropped.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

constexpr int Channels = 4;

}  // namespace

bool Texture::IsValidSize(int64_t width, int64_t height) {
    // The sides are tested first, so the 64-bit product cannot overflow: 16384x4096 is exactly
    // MaxPixels and passes, 16384x16384 fails.
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixels;
}

void Texture::CheckSize(int64_t width, int64_t height) {
    if (!IsValidSize(width, height))
        throw std::invalid_argument("texture size out of bounds: " + std::to_string(width) + "x" +
                                    std::to_string(height));
}

Texture::Texture(int width, int height, bool allocateNow) : _width(width), _height(height) {
    CheckSize(width, height);
    if (allocateNow) EnsureStorage();
}

std::span<const uint8_t> Texture::Pixels() const {
    EnsureStorage();
    return _pixels;
}

std::span<uint8_t> Texture::Pixels() {
    EnsureStorage();
    return _pixels;
}

Color Texture::GetPixel(int x, int y) const {
    if (!InBounds(x, y)) return Color::Clear();
    EnsureStorage();
    const uint8_t* p = &_pixels[Offset(x, y)];
    return {Color::FromByte(p[0]), Color::FromByte(p[1]), Color::FromByte(p[2]), Color::FromByte(p[3])};
}

void Texture::ResetStorage(int width, int height) {
    // Checked before any member changes, so a throw leaves the old image whole.
    CheckSize(width, height);
    _width = width;
    _height = height;
    // Without this, going from 2x8 to 4x4 would keep the old pixels, since both need 64 bytes.
    _pixels.clear();
    _pendingFill.reset();
    EnsureStorage();
}

void Texture::TakeStorage(int width, int height, std::vector<uint8_t> pixels) {
    CheckSize(width, height);
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * Channels)
        throw std::invalid_argument("pixel data does not match the texture size");
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
    // A fill left waiting would paint over the pixels just taken.
    _pendingFill.reset();
}

void Texture::EnsureStorage() const {
    size_t size = static_cast<size_t>(_width) * static_cast<size_t>(_height) * Channels;
    if (_pendingFill) {
        _pixels.resize(size);
        for (size_t i = 0; i < size; i += Channels) std::copy(_pendingFill->begin(), _pendingFill->end(), &_pixels[i]);
        _pendingFill.reset();
    } else if (_pixels.size() != size) {
        _pixels.assign(size, 0);
    }
}

size_t Texture::Offset(int x, int y) const {
    // Flips y into file order: in a 4x3 texture (1, 0) lies in stored row 2, at byte (2 * 4 + 1) *
    // 4 = 36.
    size_t row = static_cast<size_t>(_height - 1 - y);
    return (row * static_cast<size_t>(_width) + static_cast<size_t>(x)) * Channels;
}

}  // namespace platform

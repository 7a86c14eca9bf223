#include "platform/render/Texture2D.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

constexpr int Channels = 4;

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool Texture2D::IsValidSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixels;
}

Texture2D::Texture2D(int width, int height) : _width(width), _height(height) {
    if (!IsValidSize(width, height))
        throw std::invalid_argument("texture size out of bounds: " + std::to_string(width) + "x" +
                                    std::to_string(height));
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * Channels, 0);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> png;
    if (stbi_write_png_to_func(AppendBytes, &png, _width, _height, Channels, _pixels.data(), _width * Channels) == 0)
        png.clear();
    return png;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header's size is checked before decoding: a small file can announce a huge image.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) return false;
    if (!IsValidSize(width, height)) return false;
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, Channels);
    if (!decoded) return false;
    _width = width;
    _height = height;
    _pixels.assign(decoded, decoded + static_cast<size_t>(width) * static_cast<size_t>(height) * Channels);
    stbi_image_free(decoded);
    return true;
}

}  // namespace platform

#pragma once
// Sprites made from image bytes that arrive from outside (a download, a cached file): the bytes are decoded into a
// new texture, created 1 x 1 and resized by the decoder as the engine's loaders do, and the sprite covers the whole
// texture. Bytes that are not an image give nothing, never a half-made texture.

#include <cstdint>
#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace platform {

class SpriteDecoder {
public:
    // Null when the bytes are not a PNG or JPEG image.
    static std::shared_ptr<Texture2D> DecodeTexture(std::span<const uint8_t> bytes);
    static std::shared_ptr<Sprite> WholeTexture(std::shared_ptr<Texture2D> texture, glm::vec2 pivot);
    // DecodeTexture, then a sprite of the whole texture with the pivot; null when the bytes are not an image.
    static std::shared_ptr<Sprite> Decode(std::span<const uint8_t> bytes, glm::vec2 pivot);
};

}  // namespace platform

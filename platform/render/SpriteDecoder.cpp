/*
 * Turns image bytes into a texture and then a sprite over all of it, with null passing through
 * each step when decoding fails.
 */
#include "platform/render/SpriteDecoder.h"

namespace platform {

std::shared_ptr<Texture2D> SpriteDecoder::DecodeTexture(std::span<const uint8_t> bytes) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (bytes.empty() || !texture->LoadImage(bytes)) return nullptr;
    return texture;
}

std::shared_ptr<Sprite> SpriteDecoder::WholeTexture(std::shared_ptr<Texture2D> texture, glm::vec2 pivot) {
    if (!texture) return nullptr;
    // Measured before the texture is moved into Create, which leaves the pointer null.
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Sprite::Create(std::move(texture), whole, pivot);
}

std::shared_ptr<Sprite> SpriteDecoder::Decode(std::span<const uint8_t> bytes, glm::vec2 pivot) {
    return WholeTexture(DecodeTexture(bytes), pivot);
}

}  // namespace platform

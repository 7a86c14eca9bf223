#pragma once
// Texture and sprite helpers of the publisher's library: PNG bytes, loading, proportional rescales that resample the
// pixels, the texture of one sprite out of an atlas, read-backs through render targets, and tinting. Every texture
// made here is created at its final size and completed with an Apply of its pixels. Null inputs give null.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "core/extensions/RescaleMode.h"
#include "platform/math/Color.h"

namespace platform {
class RenderTexture;
class Sprite;
class Texture2D;
}  // namespace platform

namespace Orvane::Tools::Extensions {

class ImageExtensions {
public:
    // The pivot of every sprite made here.
    static constexpr glm::vec2 PIVOT{0.5f, 0.5f};
    static constexpr std::string_view kEncodingProblem = "Problem with image. Go to the Console to get details.";

    // The PNG encoding; throws std::runtime_error(kEncodingProblem) when the texture cannot be encoded.
    static std::vector<uint8_t> GetBytes(const platform::Texture2D& texture);
    // Null for no bytes; otherwise a 2 x 2 texture loaded from the encoded image, which takes the image's size.
    static std::shared_ptr<platform::Texture2D> LoadTexture(std::span<const uint8_t> bytes);

    // Brings the texture in place to its size times the smaller (FIT) or larger (COVER) of width / its width and
    // height / its height, whole pixels truncated, and resamples its image into the new size (averaging the pixels
    // each new one covers when shrinking, interpolating when growing). A size that truncates to nothing leaves the
    // texture as it was, with a warning. Returns the texture.
    static std::shared_ptr<platform::Texture2D> Rescale(const std::shared_ptr<platform::Texture2D>& texture, int width,
                                                        int height, RESCALE_MODE fit = RESCALE_MODE::FIT);
    // Rescales the sprite's texture as above and returns a new sprite over (0, 0, width, height) of it with the
    // pivot PIVOT. With FIT that rectangle can exceed the texture: then there is no sprite (null, an error line).
    static std::shared_ptr<platform::Sprite> Rescale(const std::shared_ptr<platform::Sprite>& sprite, int width,
                                                     int height, RESCALE_MODE fit = RESCALE_MODE::FIT);

    // The sprite's own texture when the sprite is as wide as it; otherwise a new texture of the sprite's size with
    // the pixels of its area. A PVRTC texture goes through DecompressTexture2D (an error there is logged and gives
    // null); any other error gives null.
    static std::shared_ptr<platform::Texture2D> GetSpecificTexture(const std::shared_ptr<platform::Sprite>& sprite);
    // Draws the sprite's texture into a temporary render target of its size and reads the sprite's rectangle back
    // into a new texture; the active render target is restored and the temporary one released.
    static std::shared_ptr<platform::Texture2D> DecompressTexture2D(const std::shared_ptr<platform::Sprite>& sprite);
    // The same for the whole texture.
    static std::shared_ptr<platform::Texture2D> DecompressFullTexture2D(
        const std::shared_ptr<platform::Sprite>& sprite);
    // A new texture whose red, green and blue are the source's times the colour's (alpha kept). On an error it logs
    // the error and returns the source.
    static std::shared_ptr<platform::Texture2D> Colorize(const std::shared_ptr<platform::Texture2D>& texture,
                                                         const platform::Color& color);
    // The render target's whole content in a new texture; the active render target is restored.
    static std::shared_ptr<platform::Texture2D> GetTexture2D(const std::shared_ptr<platform::RenderTexture>& target);
};

}  // namespace Orvane::Tools::Extensions

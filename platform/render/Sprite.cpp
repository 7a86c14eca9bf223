/*
 * Checks a texture and rectangle before making a sprite of them, so a Sprite that exists has a
 * texture and a rectangle inside it, give or take the slack.
 */
#include "platform/render/Sprite.h"

#include <cmath>

#include "platform/log/Log.h"

namespace platform {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite.Create: no texture");
        return nullptr;
    }
    // Rectangles computed in floats may overshoot an edge by a rounding error.
    constexpr float kSlack = 1e-3f;
    // Tested apart because every comparison with NaN is false, so the range checks below would let
    // it through.
    bool finite =
        std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
    // On a texture 64 wide, a right edge of 64.0005 passes and 64.01 is refused.
    if (!finite || rect.width <= 0 || rect.height <= 0 || rect.x < -kSlack || rect.y < -kSlack ||
        rect.XMax() > static_cast<float>(texture->Width()) + kSlack ||
        rect.YMax() > static_cast<float>(texture->Height()) + kSlack) {
        Log::Errorf("Sprite.Create: the rectangle ({}, {}, {}x{}) does not lie inside the {}x{} texture '{}'", rect.x,
                    rect.y, rect.width, rect.height, texture->Width(), texture->Height(), texture->Name());
        return nullptr;
    }
    // Written as a negation so that NaN gets the default too, like zero and negatives.
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = kDefaultPixelsPerUnit;
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

}  // namespace platform

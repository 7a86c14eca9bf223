#pragma once
// A rectangle of a texture with a pivot, as images and sprite renderers show it. The rectangle is in texture pixels
// from the bottom-left corner and must lie inside the texture; the pivot is normalised to the rectangle ((0.5, 0.5)
// is its centre). Sprites are assets shared by widgets and game code (std::shared_ptr).

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/math/Rect.h"
#include "platform/render/Texture2D.h"

namespace platform {

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    // Null, with an error line, without a texture, for an empty rectangle, or when the rectangle does not lie inside
    // the texture, as the engine refuses such sprites.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
    const Rect& GetRect() const { return _rect; }
    // Where the sprite sits in its texture; the same as GetRect, as sprites are not packed here.
    const Rect& TextureRect() const { return _rect; }
    glm::vec2 NormalizedPivot() const { return _pivot; }
    // The pivot in pixels from the rectangle's bottom-left corner, as the engine reports it.
    glm::vec2 Pivot() const { return {_pivot.x * _rect.width, _pivot.y * _rect.height}; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // The size in world units.
    glm::vec2 Size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }

private:
    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, glm::vec2 pivot, float pixelsPerUnit)
        : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {}

    std::string _name;
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    glm::vec2 _pivot;
    float _pixelsPerUnit;
};

}  // namespace platform

#pragma once
// A sprite placed in the world, as state: the sprite, the colour it is tinted with, its flips and its order inside
// its sorting layer. A camera records it like every renderer, with its material: it draws with the shared
// "Sprites-Default" material (white "_Color") until it is given another, so code that fades "its material" gets the
// renderer's own copy, as in the engine.

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

template <class T>
class TypeBuilder;

class SpriteRenderer : public Renderer {
public:
    static constexpr const char* kDefaultMaterialName = "Sprites-Default";
    static constexpr const char* kDefaultShaderName = "Sprites/Default";

    static void Reflect(TypeBuilder<SpriteRenderer>& type);

    SpriteRenderer();

    // The material every sprite renderer of this run starts with; one shared asset per run.
    static std::shared_ptr<Material> DefaultMaterial();

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    int _sortingOrder = 0;
};

}  // namespace platform

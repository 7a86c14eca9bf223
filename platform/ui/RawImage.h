#pragma once
// A texture drawn in a rectangle, kept as state: the texture (an image or a render texture) and the part of it shown
// (uv rectangle, 0-1).

#include <memory>

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace platform {

template <class T>
class TypeBuilder;
class Texture;  // platform/render: the base of Texture2D and RenderTexture

class RawImage : public Graphic {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<RawImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { _uvRect = rect; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform

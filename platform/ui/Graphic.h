#pragma once
// Base of everything the UI draws (images, raw images, texts): a colour, a material and whether it catches pointer
// rays. Only enabled graphics that are raycast targets, in an active tree under an enabled canvas, are hit.

#include <memory>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;
class Canvas;
class Material;  // platform/render
class RectTransform;

class Graphic : public Behaviour {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<Graphic>& type);
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // Null: the default UI material.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    RectTransform& GetRectTransform() const;
    // The nearest canvas above it, or null.
    Canvas* GetCanvas() const;

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
};

}  // namespace platform

#pragma once
// Base of everything the UI draws (images, raw images, texts): a colour, a material and whether it catches pointer
// rays. Only enabled graphics that are raycast targets, in an active tree under an enabled canvas, are hit.

#include <memory>

#include <glm/vec4.hpp>

#include "platform/scene/Behaviour.h"

namespace platform {

class Canvas;
class Material;  // platform/render
class RectTransform;

class Graphic : public Behaviour {
public:
    // RGBA, 0-1.
    const glm::vec4& Color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // Null: the default UI material.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    RectTransform& GetRectTransform() const;
    // The nearest canvas above it, or null.
    Canvas* GetCanvas() const;

private:
    glm::vec4 _color{1.0f};
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
};

}  // namespace platform

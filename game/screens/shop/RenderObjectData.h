#pragma once
// One object drawn by an off-screen renderer: the object made from its template, the square render texture it is
// drawn into, and the display rectangles (raw images) that show that texture. Records live in their renderer's map
// by id; a record whose last display has gone for a frame is switched off (object inactive, texture back to the
// pool) or destroyed, as its renderer is set.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/screens/shop/CameraSettings.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Tools::UI {

class Renderer3DController;

class RenderObjectData : public std::enable_shared_from_this<RenderObjectData> {
public:
    virtual ~RenderObjectData() = default;

    std::string id;
    bool enabled = false;
    std::shared_ptr<CameraSettings> cameraSettings;
    platform::Ref<platform::SceneObject> object3D;
    platform::TemplateRef object3DBlueprint;
    platform::Ref<Renderer3DController> rendererController;
    std::shared_ptr<platform::RenderTexture> renderTexture;
    std::vector<platform::Ref<platform::RectTransform>> rectTransforms;

    // What is moved, turned, switched and destroyed for this record; null once destroyed.
    virtual platform::SceneObject* rootObject() const { return LiveOrNull(object3D); }

    // None is ignored; a rectangle already listed is listed once.
    void AddRenderDisplay(platform::RectTransform* rect);
    // None or an unlisted rectangle is ignored; the record's fate is settled a frame later (at once outside play).
    void RemoveRenderDisplay(platform::RectTransform* rect);
    void RemoveRenderDisplayAction();
    // Off: the root object goes inactive, the texture back to the pool, the display list empty.
    void Enable(bool flag);
    void Disable() { Enable(false); }
    glm::vec3 GetPosition() const;
    // The displays still listed (those destroyed since are skipped).
    size_t DisplayCount() const;

    // A square power-of-two texture at least as large as the size; textures grow, never shrink, and the raw images
    // that showed the old one are moved to the new one.
    void CreateRenderTextureIfNeeded(float width, float height);
    // The given texture back to the pool, or the record's own one (which is then cleared).
    void ReleaseRenderTexture(const std::shared_ptr<platform::RenderTexture>& texture = nullptr);
    bool IsReadyToRender(bool checkVisibility) const;

protected:
    // Another record of the same renderer holds the texture.
    bool SharedTexture(const std::shared_ptr<platform::RenderTexture>& texture) const;
    static platform::SceneObject* LiveOrNull(const platform::Ref<platform::SceneObject>& object) {
        platform::SceneObject* held = object.Get();
        return held && !held->IsDestroyPending() ? held : nullptr;
    }
};

}  // namespace Orvane::Tools::UI

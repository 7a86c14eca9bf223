#pragma once
// What one camera render drew: the camera's settings at that moment, its target, and every renderer it found, in
// scene order, with the materials and property block it would have drawn with.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Ref.h"

namespace platform {

class Renderer;
class SceneObject;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

struct DrawnRenderer {
    Ref<Renderer> renderer;
    std::string objectName;
    int layer = 0;
    std::vector<std::shared_ptr<Material>> materials;  // the shared slots, as drawn
    MaterialPropertyBlock propertyBlock;               // a copy; empty when the renderer had none
};

struct CameraRender {
    int64_t frame = 0;                      // the host's frame count when it ran
    bool automatic = false;                 // the end-of-frame render of an enabled camera, not a Render() call
    std::shared_ptr<RenderTexture> target;  // null: the screen
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    uint32_t cullingMask = 0;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    bool orthographic = false;
    float fieldOfView = 0;
    float orthographicSize = 0;
    float nearClipPlane = 0;
    float farClipPlane = 0;
    std::vector<DrawnRenderer> drawn;

    bool Drew(const SceneObject& object) const;
    bool Drew(std::string_view objectName) const;
};

}  // namespace platform

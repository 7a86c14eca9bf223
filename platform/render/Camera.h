#pragma once
// A camera as state: what it sees (culling mask of layers), how it clears (flags and background colour), its
// projection (field of view or orthographic size, clip planes), its order among cameras (depth) and its target
// (a render texture, or the screen). Render() records what it would draw: every enabled renderer on an object that
// is active in the hierarchy and whose layer is in the mask, in scene order; a render into a texture also clears it
// to the background colour (solid colour and skybox flags; the skybox is not modelled). Besides the renders code
// asks for, every enabled camera renders once a frame after every behaviour's OnAfterFrame, cameras in depth order
// (then creation order). The last kKeptRenders records are kept.
// A render notes only which renderers it drew and on what layer: a record gets their names, materials and property
// blocks, and its scene order, when it is first read, since the records of nearly every frame are never read (a
// renderer destroyed by then is left out).

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/CameraRender.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;
class Renderer;

class Camera : public Behaviour {
public:
    static void Reflect(TypeBuilder<Camera>& type);

    // After every game behaviour, so that the frame's end-of-frame render sees the frame's changes.
    static constexpr int ExecutionOrder = 1'000'000;
    static constexpr size_t kKeptRenders = 64;
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera" in the current host's scenes, or null.
    static Camera* Main();
    // Every enabled camera on an active object in the current host's scenes.
    static std::vector<Camera*> AllCameras();

    // Bit n stands for layer n.
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    // Lower depths render first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }

    // The target's size, or the screen's (the current device's, 1080 x 1920 without one).
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    // Screen pixels to the [0, 1] viewport of this camera and back; z passes through.
    glm::vec3 ScreenToViewportPoint(const glm::vec3& point) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& point) const;

    // Renders now, enabled or not, as the engine allows.
    void Render();
    const std::deque<CameraRender>& Renders() const;
    // Null before the first render.
    const CameraRender* LastRender() const;
    // Renders over the camera's life.
    int64_t RenderCount() const { return _renderCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    struct Seen {
        Ref<Renderer> renderer;
        int layer;
    };
    using SeenList = std::vector<Seen>;

    void RenderNow(bool automatic);
    void Unlist();
    // The order of the automatic renders: depth, then creation.
    static bool RendersBefore(const Camera& a, const Camera& b);
    // Fills in the drawn renderers of the records from `first` on that have not been read yet.
    void Complete(size_t first) const;

    uint32_t _cullingMask = kEverything;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    float _fieldOfView = 60;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    float _depth = 0;
    std::shared_ptr<RenderTexture> _target;

    mutable std::deque<CameraRender> _renders;
    mutable std::deque<std::optional<SeenList>> _seen;  // beside each record: what it drew, until it is read
    int64_t _renderCount = 0;
    int64_t _autoRenderedFrame = 0;  // the frame of its last end-of-frame render
};

}  // namespace platform

/*
 * Records what cameras would draw, in two stages. RenderNow copies the camera's settings and notes
 * the visible renderers; Complete later turns those notes into full DrawnRenderer entries, when
 * Renders or LastRender reads them. The two stages meet in _renders and _seen, which run in
 * parallel, index for index. Automatic renders go through a list shared by all hosts: enabling
 * adds a camera, disabling or destroying removes it, and the first camera of a host to reach
 * OnAfterFrame renders that host's whole batch.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include "platform/device/Device.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

namespace platform {

namespace {

// Enabled cameras of every host, so that the first one to reach its end-of-frame call renders them all in order.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

bool CameraRender::Drew(const SceneObject& object) const {
    // A record can outlive its renderers, so the reference is tested before it is followed. Once a
    // renderer is gone, the overload below can still match by the copied name.
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](const DrawnRenderer& d) { return d.renderer && &d.renderer->Object() == &object; });
}

bool CameraRender::Drew(std::string_view objectName) const {
    return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnRenderer& d) { return d.objectName == objectName; });
}

Camera::~Camera() {
    // The live list holds raw pointers, so a camera must leave it before its memory goes. Erasing
    // one that is already unlisted does nothing.
    Unlist();
}

Camera* Camera::Main() {
    SceneManager* scenes = SceneManager::TryCurrent();
    if (!scenes) return nullptr;
    for (SceneObject* object : scenes->FindAllWithTag(kMainCameraTag))
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    SceneManager* scenes = SceneManager::TryCurrent();
    if (!scenes) return cameras;
    for (Camera* camera : scenes->FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    return cameras;
}

int Camera::PixelWidth() const {
    if (_target) return _target->Width();
    return Device::HasCurrent() ? Device::Current().ScreenWidth() : DeviceSettings{}.screenWidth;
}

int Camera::PixelHeight() const {
    if (_target) return _target->Height();
    return Device::HasCurrent() ? Device::Current().ScreenHeight() : DeviceSettings{}.screenHeight;
}

float Camera::Aspect() const {
    // Both sides are converted before dividing: 1080 by 1920 gives 0.5625, where integer division
    // would give 0.
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& point) const {
    return {point.x / static_cast<float>(PixelWidth()), point.y / static_cast<float>(PixelHeight()), point.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& point) const {
    return {point.x * static_cast<float>(PixelWidth()), point.y * static_cast<float>(PixelHeight()), point.z};
}

void Camera::Render() {
    RenderNow(false);
}

void Camera::RenderNow(bool automatic) {
    CameraRender record;
    record.frame = Time::FrameCount();
    record.automatic = automatic;
    record.target = _target;
    record.clearFlags = _clearFlags;
    record.backgroundColor = _backgroundColor;
    record.cullingMask = _cullingMask;
    record.position = GetTransform().Position();
    record.rotation = GetTransform().Rotation();
    record.orthographic = _orthographic;
    record.fieldOfView = _fieldOfView;
    record.orthographicSize = _orthographicSize;
    record.nearClipPlane = _nearClipPlane;
    record.farClipPlane = _farClipPlane;
    SeenList seen;
    for (Renderer* renderer : Renderer::AllOf(Object().Manager())) {
        if (!renderer->IsEnabled()) continue;
        const SceneObject& object = renderer->Object();
        const int layer = object.Layer();
        // A mask of 5 (binary 101) sees layers 0 and 2. The layer must lie in 0 to 31, as a wider
        // shift of a 32-bit value is undefined.
        if ((_cullingMask & (1u << layer)) == 0 || !object.IsActiveInHierarchy() || renderer->IsDestroyPending())
            continue;
        // The layer is stored now because the object may have moved to another one by the time the
        // record is read.
        seen.push_back({Ref<Renderer>(renderer), layer});
    }
    if (_target) {
        // With the Depth and Nothing flags the texture is not cleared, just told of the draw. A
        // render to the screen touches no texture at all.
        if (_clearFlags == CameraClearFlags::SolidColor || _clearFlags == CameraClearFlags::Skybox)
            _target->Clear(_backgroundColor);
        else
            _target->NoteDraw();
    }
    // Both deques grow and shrink together; Complete relies on _seen[i] belonging to _renders[i].
    _renders.push_back(std::move(record));
    _seen.emplace_back(std::move(seen));
    // The 65th render drops the oldest record, read or not, while _renderCount goes on counting.
    if (_renders.size() > kKeptRenders) {
        _renders.pop_front();
        _seen.pop_front();
    }
    ++_renderCount;
}

const std::deque<CameraRender>& Camera::Renders() const {
    // This is the live deque, not a snapshot: later renders append to it and may drop its front.
    Complete(0);
    return _renders;
}

const CameraRender* Camera::LastRender() const {
    if (_renders.empty()) return nullptr;
    // Completes the newest record alone and leaves older ones unread. The returned pointer holds
    // until 64 further renders push the record out, or the camera is destroyed.
    Complete(_renders.size() - 1);
    return &_renders.back();
}

void Camera::Complete(size_t first) const {
    // With nothing unread, this returns before the walk over the scene, so repeated reads stay
    // cheap.
    if (std::none_of(_seen.begin() + static_cast<std::ptrdiff_t>(first), _seen.end(),
                     [](const std::optional<SeenList>& seen) { return seen.has_value(); }))
        return;
    // Scene order now; a renderer that the walk no longer finds (its destruction is pending) goes last.
    std::unordered_map<const Renderer*, size_t> place;
    // The size is taken before the insertion, so places count up from 0 in walk order; a renderer
    // not in the map gets the final size, which is past them all.
    for (Renderer* renderer : Object().Manager().FindObjectsOfType<Renderer>(true))
        place.emplace(renderer, place.size());
    auto placeOf = [&](const Renderer* renderer) {
        auto found = place.find(renderer);
        return found == place.end() ? place.size() : found->second;
    };
    for (size_t i = first; i < _seen.size(); ++i) {
        if (!_seen[i]) continue;
        SeenList& seen = *_seen[i];
        // Destroyed renderers go first, since the loop below dereferences each remaining one.
        std::erase_if(seen, [](const Seen& one) { return !one.renderer; });
        // Stability keeps renderers that share the "not found" place in the order the render met
        // them.
        std::stable_sort(seen.begin(), seen.end(), [&](const Seen& a, const Seen& b) {
            return placeOf(a.renderer.Get()) < placeOf(b.renderer.Get());
        });
        std::vector<DrawnRenderer>& drawn = _renders[i].drawn;
        drawn.reserve(seen.size());
        for (const Seen& one : seen) {
            const Renderer& renderer = *one.renderer;
            // Name, materials and property block are read here, so a change made between the
            // render and this first read shows up in the record; the layer dates from the render.
            drawn.push_back(
                {one.renderer, renderer.Name(), one.layer, renderer.SharedMaterials(), renderer.PropertyBlock()});
        }
        // Marks the record as read; otherwise the next call would append its renderers a second
        // time.
        _seen[i].reset();
    }
}

bool Camera::RendersBefore(const Camera& a, const Camera& b) {
    // Depth -1 goes before 0, and equal depths fall back to the creation sequence. The order is
    // strict, so no camera comes before itself.
    if (a._depth != b._depth) return a._depth < b._depth;
    return a.Sequence() < b.Sequence();
}

void Camera::OnEnable() {
    auto& cameras = LiveCameras();
    // A camera listed twice would be collected twice below and rendered twice in one frame.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
    Unlist();
}

void Camera::Unlist() {
    std::erase(LiveCameras(), this);
}

void Camera::OnAfterFrame() {
    int64_t frame = Time::FrameCount();
    // An earlier camera's call has already rendered this one as part of its batch.
    if (_autoRenderedFrame == frame) return;
    SceneManager* scenes = &Object().Manager();
    // The list of the last frame, taken while this one runs: a frame then allocates nothing for it.
    thread_local std::vector<Camera*> kept;
    std::vector<Camera*> due = std::move(kept);
    // The kept pointers may name cameras destroyed since last frame; they are dropped unread, and
    // just the capacity is reused.
    due.clear();
    // The list spans all hosts, so cameras of other scene managers are passed over and wait for
    // their own host's call.
    for (Camera* camera : LiveCameras())
        if (&camera->Object().Manager() == scenes && camera->_autoRenderedFrame != frame) due.push_back(camera);
    // A stable insertion sort: a handful of cameras, and no buffer to allocate as std::stable_sort would.
    for (size_t i = 1; i < due.size(); ++i) {
        Camera* camera = due[i];
        size_t at = i;
        // Later cameras shift right until the place is found: depths 2, 0, 1 become 0, 2, 1 and
        // then 0, 1, 2.
        for (; at > 0 && RendersBefore(*camera, *due[at - 1]); --at) due[at] = due[at - 1];
        due[at] = camera;
    }
    for (Camera* camera : due) {
        // This stamp is what makes the camera's own OnAfterFrame return early in the same frame.
        camera->_autoRenderedFrame = frame;
        camera->RenderNow(true);
    }
    kept = std::move(due);
}

void Camera::Reflect(TypeBuilder<Camera>& type) {
    // The target texture is not among the reflected fields; it is set through SetTargetTexture.
    type.Field("cullingMask", &Camera::_cullingMask)
        .Field("clearFlags", &Camera::_clearFlags)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("orthographic", &Camera::_orthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("nearClipPlane", &Camera::_nearClipPlane)
        .Field("farClipPlane", &Camera::_farClipPlane)
        .Field("depth", &Camera::_depth);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Camera);

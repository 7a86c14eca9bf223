/*
 * Draws 3D objects into render textures for raw images, with one camera that sees only the
 * renderer's own layer. Records sit in _activeRenderers by id: a caller gets or creates one,
 * StartRendering attaches an image to it, RenderPass draws those that are ready, and StopRendering
 * detaches the image. Records report changes back through OnRendererStatusChange, which switches
 * the camera's object on or off. Since the camera is shared, ForceRender sets it up afresh for
 * each record.
 */
#include "game/screens/shop/Renderer3DController.h"

#include <algorithm>

#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"

SKYDASH_REGISTER_STRUCT(Orvane::Tools::UI::CameraSettings);
SKYDASH_REGISTER_COMPONENT(Orvane::Tools::UI::Renderer3DController);

namespace Orvane::Tools::UI {

void CameraSettings::Reflect(platform::TypeBuilder<CameraSettings>& type) {
    type.Field("offset", &CameraSettings::offset)
        .Field("rotation", &CameraSettings::rotation)
        .Field("Item3DRotation", &CameraSettings::Item3DRotation)
        .Field("nearClipPlane", &CameraSettings::nearClipPlane)
        .Field("farClipPlane", &CameraSettings::farClipPlane)
        .Field("orthographicSize", &CameraSettings::orthographicSize)
        .Field("fieldOfView", &CameraSettings::fieldOfView)
        .Field("backgroundColor", &CameraSettings::backgroundColor)
        .Field("projectionType", &CameraSettings::projectionType);
}

void Renderer3DController::Reflect(platform::TypeBuilder<Renderer3DController>& type) {
    type.Field("nbDispatch", &Renderer3DController::nbDispatch)
        .Field("ReuseExistingObjects", &Renderer3DController::ReuseExistingObjects)
        .Field("DestroyNonrenderedObjects", &Renderer3DController::DestroyNonrenderedObjects)
        .Field("CheckIfRawImageIsVisibleOnScreen", &Renderer3DController::CheckIfRawImageIsVisibleOnScreen);
}

Renderer3DController& Renderer3DController::GetOrCreate3DRenderer(const std::string& id, bool reuse,
                                                                  bool destroyNonRendered, bool checkVisible) {
    Renderer3DController* renderer = &FindOrCreateNamed<Renderer3DController>(id);
    // Written on each call, so when several callers share a renderer by id, the last one's flags
    // hold for all of them.
    renderer->ReuseExistingObjects = reuse;
    renderer->DestroyNonrenderedObjects = destroyNonRendered;
    renderer->CheckIfRawImageIsVisibleOnScreen = checkVisible;
    return *renderer;
}

void Renderer3DController::OnCreate() {
    // A renderer under a parent is left to that parent's lifetime.
    if (!Object().Parent()) platform::SceneManager::Current().MakePersistent(Object());
    // A negative index means none has been given yet. GetPositionToCreateObject turns the index
    // into a height, which keeps the objects of different renderers on separate rows.
    if (rendererIndex < 0) rendererIndex = ++currentRenderersCount;
    // Objects left under the renderer belong to records that no longer exist.
    for (size_t i = Object().ChildCount(); i-- > 0;) Object().Child(i).Destroy();
}

// A 1 by 1 texture, made on first use, that the camera targets whenever it isn't drawing a record.
const std::shared_ptr<platform::RenderTexture>& Renderer3DController::defaultTexture() {
    if (!_defaultTexture) {
        _defaultTexture = std::make_shared<platform::RenderTexture>(1, 1);
        _defaultTexture->SetName(Object().Name() + " - Default");
    }
    return _defaultTexture;
}

// Creates the camera on first need, and again if the held one has been destroyed.
platform::Camera& Renderer3DController::renderCamera() {
    if (platform::Camera* held = _renderCamera.Get()) return *held;
    platform::SceneObject& holder = Object().CreateChild(Object().Name() + " - Renderer Camera");
    platform::Camera& camera = holder.AddComponent<platform::Camera>();
    // CreateObject puts its instances on this same layer; an object on another layer would not be
    // drawn.
    camera.SetCullingMask(1u << rendererLayer());
    camera.SetTargetTexture(defaultTexture());
    // The same rule as in OnRendererStatusChange, applied here because the camera may be created
    // after records were enabled.
    holder.SetActive(std::any_of(_activeRenderers.begin(), _activeRenderers.end(),
                                 [](const auto& entry) { return entry.second->enabled; }));
    _renderCamera = platform::Ref<platform::Camera>(&camera);
    return camera;
}

// ---- Records

Renderer3DController::RecordPtr Renderer3DController::GetOrCreateRendererFor(const std::string& id,
                                                                             const platform::TemplateRef& blueprint,
                                                                             glm::vec2 size,
                                                                             std::shared_ptr<CameraSettings> settings) {
    // With ReuseExistingObjects on, forceCreate is false and a record already under the id is
    // returned; with it off, a new record takes the id over.
    return GetOrCreateRendererFor(id, blueprint, size, !ReuseExistingObjects, std::move(settings));
}

Renderer3DController::RecordPtr Renderer3DController::GetOrCreateRendererFor(const std::string& id,
                                                                             const platform::TemplateRef& blueprint,
                                                                             glm::vec2 size, bool forceCreate,
                                                                             std::shared_ptr<CameraSettings> settings) {
    if (!settings) settings = std::make_shared<CameraSettings>();
    // A record found here keeps its own template and settings, and the ones passed in are ignored.
    // Only the size still matters, as it may enlarge the texture.
    RecordPtr record = forceCreate ? nullptr : GetRenderer(id);
    if (!record) record = CreateRendererFor(id, blueprint, settings, size);
    if (record) record->CreateRenderTextureIfNeeded(size.x, size.y);
    return record;
}

Renderer3DController::RecordPtr Renderer3DController::GetOrCreateRendererFor(const platform::TemplateRef& blueprint,
                                                                             glm::vec2 size, bool forceCreate,
                                                                             std::shared_ptr<CameraSettings> settings) {
    RecordPtr record = forceCreate ? nullptr : GetRendererFor(blueprint, settings.get());
    // A fresh id makes the new record an addition; under a taken id it would replace another one.
    // Creation can be forced because the id is known to be free.
    if (!record) return GetOrCreateRendererFor(UnusedRandomId(), blueprint, size, true, std::move(settings));
    record->CreateRenderTextureIfNeeded(size.x, size.y);
    return record;
}

Renderer3DController::RecordPtr Renderer3DController::CreateRendererFor(const std::string& id,
                                                                        const platform::TemplateRef& blueprint,
                                                                        std::shared_ptr<CameraSettings> settings,
                                                                        glm::vec2 size) {
    if (blueprint.IsEmpty()) return nullptr;
    auto record = std::make_shared<RenderObjectData>();
    record->id = id;
    return SubCreateRendererFor(record, blueprint, std::move(settings), size);
}

Renderer3DController::RecordPtr Renderer3DController::SubCreateRendererFor(const RecordPtr& record,
                                                                           const platform::TemplateRef& blueprint,
                                                                           std::shared_ptr<CameraSettings> settings,
                                                                           glm::vec2 /*size*/) {
    if (blueprint.IsEmpty() || !record) return nullptr;
    if (!settings) settings = std::make_shared<CameraSettings>();
    record->cameraSettings = settings;
    record->object3DBlueprint = blueprint;
    record->enabled = true;
    // The position is worked out from the records in the map. This one is not there yet, so its
    // own missing object doesn't enter the calculation.
    platform::SceneObject& object =
        CreateObject(blueprint, &Object(), GetPositionToCreateObject(), *settings, record->id);
    record->object3D = platform::Ref<platform::SceneObject>(&object);
    // A second record under a taken id replaces the first, whose object goes unless shared.
    AddRenderer(record);
    // The object waits inactive although the record is flagged enabled. IsReadyToRender therefore
    // refuses it until AddRenderDisplay calls Enable(true).
    object.SetActive(false);
    return record;
}

platform::SceneObject& Renderer3DController::CreateObject(const platform::TemplateRef& blueprint,
                                                          platform::SceneObject* parent, const glm::vec3& position,
                                                          const CameraSettings& settings, const std::string& name) {
    platform::SceneObject& object = blueprint.Instantiate(parent);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(settings.Item3DRotation);
    object.SetName(name);
    // Children need the layer too, or the camera's mask would leave parts of the object out.
    SetLayerToAll(object, rendererLayer());
    return object;
}

Renderer3DController::RecordPtr Renderer3DController::GetRenderer(const std::string& id) const {
    const auto found = _activeRenderers.find(id);
    return found == _activeRenderers.end() ? nullptr : found->second;
}

Renderer3DController::RecordPtr Renderer3DController::GetRendererFor(const platform::TemplateRef& blueprint,
                                                                     const CameraSettings* settings) const {
    for (const auto& [id, record] : _activeRenderers) {
        if (record->object3DBlueprint != blueprint) continue;
        // Settings are compared by address, so an equal copy doesn't match; null accepts a record
        // with any settings.
        if (settings && record->cameraSettings.get() != settings) continue;
        return record;
    }
    return nullptr;
}

void Renderer3DController::AddRenderer(const RecordPtr& record) {
    if (!record) return;
    record->rendererController = platform::Ref<Renderer3DController>(this);
    // Has to be read before the next line overwrites the entry.
    const RecordPtr replaced = GetRenderer(record->id);
    _activeRenderers[record->id] = record;
    if (!replaced || replaced == record) return;
    platform::SceneObject* oldRoot = replaced->rootObject();
    // When the new record uses the same root, the object simply passes to it and must not be
    // destroyed.
    if (!oldRoot || oldRoot == record->rootObject()) return;
    for (const auto& [id, other] : _activeRenderers) {
        // The replaced record has already left the map, so a match means another record still uses
        // the object.
        if (other->rootObject() == oldRoot) return;
    }
    replaced->ReleaseRenderTexture();
    oldRoot->Destroy();
}

void Renderer3DController::EnableRenderer(const std::string& id, bool flag) {
    // Changes the flag alone. Unlike RenderObjectData::Enable, it leaves the object, the texture,
    // the display list and the camera as they are, so drawing can resume where it stopped.
    if (const RecordPtr record = GetRenderer(id)) record->enabled = flag;
}

void Renderer3DController::ClearAll() {
    for (const auto& [id, record] : _activeRenderers) {
        if (platform::SceneObject* root = record->rootObject()) root->Destroy();
        // A record clears its own texture before looking for other holders. With a texture shared
        // by two records, the first finds the second still holding it and leaves it; the second
        // then returns it to the pool. The map must stay filled until the loop ends for this to
        // work.
        record->ReleaseRenderTexture();
    }
    _activeRenderers.clear();
    // The map is empty now, so this switches off the camera if there is one.
    OnRendererStatusChange();
}

std::vector<Renderer3DController::RecordPtr> Renderer3DController::GetActiveRenderers() const {
    std::vector<RecordPtr> ready;
    for (const auto& [id, record] : _activeRenderers) {
        if (record->IsReadyToRender(CheckIfRawImageIsVisibleOnScreen)) ready.push_back(record);
    }
    return ready;
}

std::vector<Renderer3DController::RecordPtr> Renderer3DController::GetAllRenderers() const {
    std::vector<RecordPtr> all;
    for (const auto& [id, record] : _activeRenderers) all.push_back(record);
    return all;
}

void Renderer3DController::SetLayerToAll(platform::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) SetLayerToAll(object.Child(i), layer);
}

std::vector<Renderer3DController::RecordPtr> Renderer3DController::SharingRoot(const RenderObjectData& record) const {
    std::vector<RecordPtr> sharing;
    platform::SceneObject* root = record.rootObject();
    for (const auto& [id, other] : _activeRenderers) {
        // The null check matters: without it, a record whose object is gone would match all other
        // records without an object. The record itself is listed, if it is in the map, even when
        // its root is null.
        if (other.get() == &record || (root && other->rootObject() == root)) sharing.push_back(other);
    }
    return sharing;
}

std::string Renderer3DController::UnusedRandomId() const {
    // Drawn again while taken: a collision would replace another live record.
    for (;;) {
        std::string id = std::to_string(platform::Random::Range(0, 999999));
        if (!_activeRenderers.contains(id)) return id;
    }
}

// ---- Displays

void Renderer3DController::StartRendering(const std::string& id, platform::RawImage* image) {
    // Expects a record that already has its texture. A record that was switched off has given its
    // texture back and shows nothing new until CreateRenderTextureIfNeeded has run.
    const RecordPtr record = GetRenderer(id);
    if (!record || !image) return;
    record->AddRenderDisplay(&image->GetRectTransform());
    image->SetTexture(record->renderTexture);
}

void Renderer3DController::StartRendering(const RecordPtr& record, platform::RawImage* image) {
    if (!record) return;
    const RecordPtr registered = GetRenderer(record->id);
    // The caller's record may not be the one registered under its id. If both have the same root
    // object, the registered one stays. Otherwise it is disabled and the caller's record takes its
    // place, and AddRenderer destroys the old object unless another record uses it.
    if (registered != record && !(registered && registered->rootObject() == record->rootObject())) {
        if (registered) registered->Disable();
        AddRenderer(record);
    }
    if (!image) return;
    record->AddRenderDisplay(&image->GetRectTransform());
    image->SetTexture(record->renderTexture);
}

Renderer3DController::RecordPtr Renderer3DController::StartRendering(const std::string& id,
                                                                     const platform::TemplateRef& blueprint,
                                                                     glm::vec2 size, platform::RawImage* image,
                                                                     bool forceCreate,
                                                                     std::shared_ptr<CameraSettings> settings) {
    const RecordPtr record = GetOrCreateRendererFor(id, blueprint, size, forceCreate, std::move(settings));
    if (record && image) {
        record->AddRenderDisplay(&image->GetRectTransform());
        image->SetTexture(record->renderTexture);
    }
    return record;
}

std::string Renderer3DController::StartRenderingWithID(const platform::TemplateRef& blueprint, glm::vec2 size,
                                                       platform::RawImage* image, bool forceCreate,
                                                       std::shared_ptr<CameraSettings> settings) {
    const RecordPtr record = GetOrCreateRendererFor(blueprint, size, forceCreate, std::move(settings));
    // No record is made from an empty template, so the caller gets an empty id.
    if (!record) return {};
    if (image) {
        record->AddRenderDisplay(&image->GetRectTransform());
        image->SetTexture(record->renderTexture);
    }
    return record->id;
}

void Renderer3DController::StopRendering(const std::string& id, platform::RawImage* image) {
    StopRendering(GetRenderer(id), image);
}

void Renderer3DController::StopRendering(const RecordPtr& record, platform::RawImage* image) {
    if (!record || !image) return;
    // The image lets go first, because removing the display may send the texture back to the pool,
    // where it can be handed out for something else.
    image->SetTexture(nullptr);
    record->RemoveRenderDisplay(&image->GetRectTransform());
}

// ---- Drawing

bool Renderer3DController::IsDrawable(const std::string& id) {
    // The id decides whether a record is drawn at all, and case counts: "hat_Selected" and
    // "hat_preview" pass, "hat_Preview" does not. ForceRender skips the others without a word.
    return id.find("Selected") != std::string::npos || id.find("preview") != std::string::npos;
}

std::vector<std::string> Renderer3DController::IdsOfThisPass() {
    std::vector<std::string> ids;
    for (const auto& [id, record] : _activeRenderers) ids.push_back(id);
    // Also keeps the modulo below away from zero.
    if (nbDispatch <= 1) return ids;
    std::vector<std::string> slice;
    // Spreads the records over nbDispatch passes. With 7 ids and nbDispatch 3, the passes take
    // positions 0, 3, 6, then 1, 4, then 2, 5, and start over. Positions shift when records come
    // or go, so a record may then wait longer or be drawn again sooner.
    for (size_t i = static_cast<size_t>(currentDispatchFrame); i < ids.size(); i += static_cast<size_t>(nbDispatch))
        slice.push_back(ids[i]);
    currentDispatchFrame = (currentDispatchFrame + 1) % nbDispatch;
    return slice;
}

void Renderer3DController::RenderPass() {
    // Tests the held camera instead of calling renderCamera(), so that a pass never creates one.
    if (!ready || !_renderCamera || !_renderCamera->Object().IsActiveInHierarchy()) return;
    for (const std::string& id : IdsOfThisPass()) {
        // Looked up again by id, so a record that left the map during the pass is skipped.
        const RecordPtr record = GetRenderer(id);
        if (record && record->IsReadyToRender(CheckIfRawImageIsVisibleOnScreen)) ForceRender(record);
    }
    // Otherwise the camera would go on targeting the last record's texture, which may be returned
    // to the pool before the next pass.
    _renderCamera->SetTargetTexture(defaultTexture());
}

void Renderer3DController::ForceRender(const RecordPtr& record) {
    if (!record || !record->cameraSettings || !IsDrawable(record->id)) return;
    const CameraSettings& settings = *record->cameraSettings;
    platform::Camera& camera = renderCamera();
    platform::Transform& at = camera.GetTransform();
    // The offset is added along the world axes and is not turned by `rotation`. For an object at z
    // = -210, the default offset of -5 puts the camera at z = -215.
    at.SetPosition(record->GetPosition() + settings.offset);
    at.SetEulerAngles(settings.rotation);
    camera.SetTargetTexture(record->renderTexture);
    camera.SetBackgroundColor(settings.backgroundColor);
    camera.SetClearFlags(platform::CameraClearFlags::SolidColor);
    camera.SetNearClipPlane(settings.nearClipPlane);
    camera.SetFarClipPlane(settings.farClipPlane);
    camera.SetOrthographic(settings.projectionType == CameraProjectionType::Orthographic);
    camera.SetFieldOfView(settings.fieldOfView);
    camera.SetOrthographicSize(settings.orthographicSize);
    // Set again on each draw, so a change in the shared settings shows without making the object
    // anew. It also overrides a turn given to the root elsewhere.
    if (platform::SceneObject* root = record->rootObject())
        root->GetTransform().SetEulerAngles(settings.Item3DRotation);
    camera.Render();
}

void Renderer3DController::OnRendererStatusChange() {
    const bool any = std::any_of(_activeRenderers.begin(), _activeRenderers.end(),
                                 [](const auto& entry) { return entry.second->enabled; });
    // One enabled record is enough to need the camera, which is created here if necessary. With
    // none enabled, only an existing camera is switched off. RenderPass stops early while the
    // camera's object is inactive.
    if (any) {
        renderCamera().Object().SetActive(true);
    } else if (platform::Camera* camera = _renderCamera.Get()) {
        camera->Object().SetActive(false);
    }
}

glm::vec3 Renderer3DController::GetPositionToCreateObject() const {
    float x = 0;
    bool first = true;
    for (const auto& [id, record] : _activeRenderers) {
        const float at = record->GetPosition().x;
        // Finds the rightmost record; one whose object is gone counts as x = 0.
        x = first ? at : std::max(x, at);
        first = false;
    }
    // One step to the right of the rightmost object, and never left of the starting offset plus
    // that step. Objects narrower than the step therefore don't overlap in x.
    x = std::max(x, static_cast<float>(STARTING_OFFSET_3D_OBJECTS)) + OFFSET_X_ON_PAGE;
    const float y = 200.0f + static_cast<float>(rendererIndex * OFFSET_Y_BETWEEN_STATUSES);
    // Without a main camera the objects sit as if it were at z = -10 or beyond.
    float cameraZ = -10;
    if (platform::Camera* main = platform::Camera::Main()) cameraZ = main->GetTransform().Position().z;
    // At least 200 behind the main camera in z: a camera at -40 gives -240, while one at 5 is
    // taken as -10 and gives -210.
    return {x, y, std::min(cameraZ, -10.0f) - 200.0f};
}

}  // namespace Orvane::Tools::UI

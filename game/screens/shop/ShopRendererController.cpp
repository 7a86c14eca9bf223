/*
 * Creates and draws the shop's off-screen records. The public lookups first try to reuse a record,
 * by id or by its pair of templates, and otherwise go through CreateRendererFor to
 * SubCreateRendererFor, which builds the scene objects and adds the record to the active ones.
 * They then ask the record for a texture of the wanted size. RenderPass walks the same active
 * records and draws those whose id marks them as selected. The reuse flag set by SetupRenderer
 * decides whether the shorter lookup may return an existing record.
 */
#include "game/screens/shop/ShopRendererController.h"

#include "game/screens/shop/Shop3DItemContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"

SKYDASH_REGISTER_COMPONENT(ShopRendererController);

using Orvane::Tools::UI::CameraSettings;

void ShopRendererController::Reflect(platform::TypeBuilder<ShopRendererController>& type) {
    type.Base<Renderer3DController>();
}

// The flags are applied on each call, even when a renderer of that name already exists, so the
// latest caller's choice holds for everyone sharing it.
ShopRendererController& ShopRendererController::GetOrCreateRenderer(const std::string& id, bool reuse,
                                                                    bool destroyNonRendered, bool checkVisible) {
    ShopRendererController* renderer = &FindOrCreateNamed<ShopRendererController>(id);
    renderer->SetupRenderer(reuse, destroyNonRendered, checkVisible);
    return *renderer;
}

void ShopRendererController::SetupRenderer(bool reuse, bool destroyNonRendered, bool checkVisible) {
    ReuseExistingObjects = reuse;
    DestroyNonrenderedObjects = destroyNonRendered;
    CheckIfRawImageIsVisibleOnScreen = checkVisible;
}

// Forces creation exactly when ReuseExistingObjects is off.
ShopRendererController::ShopRecordPtr ShopRendererController::GetOrCreateRendererFor(
    const std::string& id, const platform::TemplateRef& blueprint, const platform::TemplateRef& containerBlueprint,
    glm::vec2 size, SettingsPtr settings) {
    return GetOrCreateRendererFor(id, blueprint, containerBlueprint, size, !ReuseExistingObjects, std::move(settings));
}

ShopRendererController::ShopRecordPtr ShopRendererController::GetOrCreateRendererFor(
    const std::string& id, const platform::TemplateRef& blueprint, const platform::TemplateRef& containerBlueprint,
    glm::vec2 size, bool forceCreate, SettingsPtr settings) {
    if (!settings) settings = std::make_shared<CameraSettings>();
    // A record stored under this id that is not a ShopSpecificRenderItem casts to null and counts
    // as not found, so a new one is created.
    ShopRecordPtr record = forceCreate ? nullptr : std::dynamic_pointer_cast<ShopSpecificRenderItem>(GetRenderer(id));
    if (!record) record = CreateRendererFor(id, blueprint, containerBlueprint, settings, size);
    // A new record already asked for its texture in CreateRendererFor; this call matters for a
    // reused one, which may have been made for another size or have lost its texture.
    if (record) record->CreateRenderTextureIfNeeded(size.x, size.y);
    return record;
}

// Looks up by content instead of id: both templates must match, so the same item in a different
// container is a different record. Settings are compared by pointer, so an equal but separate
// CameraSettings object does not match, while null settings accept any record. If nothing fits, a
// record is created under an unused random id.
ShopRendererController::ShopRecordPtr ShopRendererController::GetOrCreateRendererFor(
    const platform::TemplateRef& blueprint, const platform::TemplateRef& containerBlueprint, glm::vec2 size,
    bool forceCreate, SettingsPtr settings) {
    if (!forceCreate) {
        for (const RecordPtr& any : GetAllRenderers()) {
            auto record = std::dynamic_pointer_cast<ShopSpecificRenderItem>(any);
            if (!record || record->object3DBlueprint != blueprint || record->containerBlueprint != containerBlueprint)
                continue;
            if (settings && record->cameraSettings != settings) continue;
            record->CreateRenderTextureIfNeeded(size.x, size.y);
            return record;
        }
    }
    return GetOrCreateRendererFor(UnusedRandomId(), blueprint, containerBlueprint, size, true, std::move(settings));
}

ShopRendererController::ShopRecordPtr ShopRendererController::CreateRendererFor(
    const std::string& id, const platform::TemplateRef& blueprint, const platform::TemplateRef& containerBlueprint,
    SettingsPtr settings, glm::vec2 size) {
    // An item template is required here, although SubCreateRendererFor would also accept a
    // container alone.
    if (blueprint.IsEmpty()) return nullptr;
    auto record = std::make_shared<ShopSpecificRenderItem>();
    record->id = id;
    record = SubCreateRendererFor(record, blueprint, containerBlueprint, std::move(settings), size);
    // The container overload ignores its size argument, so the texture has to be requested here.
    if (record) record->CreateRenderTextureIfNeeded(size.x, size.y);
    return record;
}

ShopRendererController::RecordPtr ShopRendererController::SubCreateRendererFor(const RecordPtr& record,
                                                                               const platform::TemplateRef& blueprint,
                                                                               SettingsPtr settings, glm::vec2 size) {
    // Always a shop record: a plain one given here is replaced by one with the same id.
    auto shopRecord = std::make_shared<ShopSpecificRenderItem>();
    // Only the id is carried over; the other fields of the given record are dropped, and the base
    // method receives the new record to work on.
    if (record) shopRecord->id = record->id;
    RecordPtr made = Renderer3DController::SubCreateRendererFor(shopRecord, blueprint, std::move(settings), size);
    if (made) made->CreateRenderTextureIfNeeded(size.x, size.y);
    return made;
}

// Builds the objects of a record, with the container first because the item becomes its child.
// Without a container the item hangs directly under this renderer. Returns null when there is no
// record or both templates are empty. The record is added to the active ones last, once its
// objects and templates are in place.
ShopRendererController::ShopRecordPtr ShopRendererController::SubCreateRendererFor(
    const ShopRecordPtr& record, const platform::TemplateRef& blueprint,
    const platform::TemplateRef& containerBlueprint, SettingsPtr settings, glm::vec2 /*size*/) {
    if (!record || (blueprint.IsEmpty() && containerBlueprint.IsEmpty())) return nullptr;
    // CreateObject below takes the settings by reference, so a null pointer must be replaced
    // before it is dereferenced.
    if (!settings) settings = std::make_shared<CameraSettings>();
    record->cameraSettings = settings;
    record->enabled = true;
    platform::SceneObject* holder = nullptr;
    if (!containerBlueprint.IsEmpty()) {
        platform::SceneObject& container = CreateObject(containerBlueprint, &Object(), GetPositionToCreateObject(),
                                                        *settings, record->id + " Container");
        record->container = platform::Ref<platform::SceneObject>(&container);
        record->containerBlueprint = containerBlueprint;
        // The wrapper component is optional: without it, or with its holder unset, the container
        // itself serves as the item's parent.
        const auto* wrapper = container.GetComponent<Orvane::Vorp::Shop::Shop3DItemContainer>();
        holder = wrapper && wrapper->holder ? wrapper->holder.Get() : &container;
    }
    if (!blueprint.IsEmpty()) {
        // Inside a container the item starts at the holder's position; the free spot from
        // GetPositionToCreateObject has then already gone to the container.
        const glm::vec3 at = holder ? holder->GetTransform().Position() : GetPositionToCreateObject();
        platform::SceneObject& object = CreateObject(blueprint, holder ? holder : &Object(), at, *settings, record->id);
        object.SetActive(false);
        record->object3D = platform::Ref<platform::SceneObject>(&object);
        record->object3DBlueprint = blueprint;
    }
    AddRenderer(record);
    return record;
}

void ShopRendererController::RenderPass() {
    // The shop's own pass applies only while nbDispatch is 1 or less; above that the base class
    // does the whole pass.
    if (nbDispatch > 1) {
        Renderer3DController::RenderPass();
        return;
    }
    if (!ready) return;
    // The camera is requested only when there is a record to draw.
    platform::Camera* camera = _activeRenderers.empty() ? nullptr : &renderCamera();
    if (!camera || !camera->Object().IsActiveInHierarchy()) return;
    // Straight over the records, not a copy of them: drawing never adds or drops one, and the pass runs every frame.
    for (const auto& [id, record] : _activeRenderers) {
        // Matches the text anywhere in the id, with case respected: an id ending in "Selected" is
        // drawn, one ending in "Locked" is skipped unless "Select" occurs elsewhere in it.
        if (record->id.find("Select") == std::string::npos) continue;
        // No visibility test here, but a switched-off record (no texture) or a dead object is never drawn.
        if (!record->renderTexture || !record->rootObject()) continue;
        ForceRender(record);
    }
    // Points the camera back at the default texture, so it does not keep the last record's texture
    // as its target after the pass.
    camera->SetTargetTexture(defaultTexture());
}

void ShopRendererController::ForceRender(const RecordPtr& record) {
    Renderer3DController::ForceRender(record);
}

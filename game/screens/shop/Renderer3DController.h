#pragma once
// The off-screen renderer of 3D items shown inside flat UI cells: each item is made from its template far from the
// playing field, on a layer of its own, and a private camera draws it into a square render texture that raw images
// of the UI show. Only records whose id contains "Selected" or "preview" are ever drawn. Renderers survive scene
// loads; each fills its own row in space (renderer n at y = 200 + 50 n).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/screens/shop/RenderObjectData.h"
#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
class RawImage;
}  // namespace platform

namespace Orvane::Tools::UI {

class Renderer3DController : public platform::Behaviour {
public:
    using RecordPtr = std::shared_ptr<RenderObjectData>;

    static constexpr int STARTING_OFFSET_3D_OBJECTS = 200;
    static constexpr int OFFSET_X_ON_PAGE = 50;
    static constexpr int OFFSET_Y_BETWEEN_STATUSES = 50;
    // The project's layer setup names this layer "Renderer3D": only the renderers' cameras see it.
    static constexpr int kRendererLayer = 29;
    inline static int currentRenderersCount = 0;

    static void Reflect(platform::TypeBuilder<Renderer3DController>& type);

    // The renderer on the object named id, else a new one on a new object of that name; the flags are written
    // either way.
    static Renderer3DController& GetOrCreate3DRenderer(const std::string& id, bool reuse, bool destroyNonRendered,
                                                       bool checkVisible);
    // The renderer of that type on the object named id (not one on its way out), else a new one there.
    template <class T>
    static T& FindOrCreateNamed(const std::string& id);

    int nbDispatch = 1;
    int currentDispatchFrame = 0;
    bool ready = true;
    bool ReuseExistingObjects = true;
    bool DestroyNonrenderedObjects = false;
    bool CheckIfRawImageIsVisibleOnScreen = false;
    int rendererIndex = -1;

    int rendererLayer() const { return kRendererLayer; }
    // Made on first use, under the renderer; sees only the renderer layer and targets a 1 x 1 texture between passes.
    platform::Camera& renderCamera();
    const std::shared_ptr<platform::RenderTexture>& defaultTexture();

    // ---- Records
    RecordPtr GetOrCreateRendererFor(const std::string& id, const platform::TemplateRef& blueprint, glm::vec2 size,
                                     std::shared_ptr<CameraSettings> settings);
    virtual RecordPtr GetOrCreateRendererFor(const std::string& id, const platform::TemplateRef& blueprint,
                                             glm::vec2 size, bool forceCreate,
                                             std::shared_ptr<CameraSettings> settings);
    // Reuse looks for the same template and, when given, the very same settings; a new record gets an unused
    // random id.
    virtual RecordPtr GetOrCreateRendererFor(const platform::TemplateRef& blueprint, glm::vec2 size, bool forceCreate,
                                             std::shared_ptr<CameraSettings> settings);
    RecordPtr CreateRendererFor(const std::string& id, const platform::TemplateRef& blueprint,
                                std::shared_ptr<CameraSettings> settings, glm::vec2 size);
    RecordPtr GetRenderer(const std::string& id) const;
    RecordPtr GetRendererFor(const platform::TemplateRef& blueprint, const CameraSettings* settings) const;
    // Registers the record under its id; a record it replaces loses its object unless another record shares it.
    void AddRenderer(const RecordPtr& record);
    void RemoveRenderer(const std::string& id) { _activeRenderers.erase(id); }
    void EnableRenderer(const std::string& id, bool flag);
    void DisableRenderer(const std::string& id) { EnableRenderer(id, false); }
    // Destroys every record's root object and forgets the records.
    void ClearAll();
    std::vector<RecordPtr> GetActiveRenderers() const;
    std::vector<RecordPtr> GetAllRenderers() const;
    static void SetLayerToAll(platform::SceneObject& object, int layer);

    // ---- Displays
    void StartRendering(const std::string& id, platform::RawImage* image);
    void StartRendering(const RecordPtr& record, platform::RawImage* image);
    RecordPtr StartRendering(const std::string& id, const platform::TemplateRef& blueprint, glm::vec2 size,
                             platform::RawImage* image, bool forceCreate, std::shared_ptr<CameraSettings> settings);
    std::string StartRenderingWithID(const platform::TemplateRef& blueprint, glm::vec2 size, platform::RawImage* image,
                                     bool forceCreate, std::shared_ptr<CameraSettings> settings);
    void StopRendering(const std::string& id, platform::RawImage* image);
    static void StopRendering(const RecordPtr& record, platform::RawImage* image);

    // ---- Drawing
    // Draws the record into its texture now, when its id is a drawable one.
    virtual void ForceRender(const RecordPtr& record);
    // The camera is on exactly while a record is enabled.
    void OnRendererStatusChange();
    glm::vec3 GetPositionToCreateObject() const;
    // The records that share the record's root object (the record itself included).
    std::vector<RecordPtr> SharingRoot(const RenderObjectData& record) const;

protected:
    void OnCreate() override;
    void OnAfterFrame() override { RenderPass(); }
    virtual void RenderPass();
    virtual RecordPtr SubCreateRendererFor(const RecordPtr& record, const platform::TemplateRef& blueprint,
                                           std::shared_ptr<CameraSettings> settings, glm::vec2 size);
    // The ids handled in this pass, spread over nbDispatch frames.
    std::vector<std::string> IdsOfThisPass();
    std::string UnusedRandomId() const;
    static bool IsDrawable(const std::string& id);
    // Made under the renderer at the next free place, turned, on the renderer layer.
    platform::SceneObject& CreateObject(const platform::TemplateRef& blueprint, platform::SceneObject* parent,
                                        const glm::vec3& position, const CameraSettings& settings,
                                        const std::string& name);

    std::map<std::string, RecordPtr> _activeRenderers;

private:
    platform::Ref<platform::Camera> _renderCamera;
    std::shared_ptr<platform::RenderTexture> _defaultTexture;
};

template <class T>
T& Renderer3DController::FindOrCreateNamed(const std::string& id) {
    for (T* found : platform::SceneManager::Current().FindObjectsOfType<T>(true)) {
        if (found->Object().Name() == id && !found->Object().IsDestroyPending()) return *found;
    }
    return platform::SceneObject::Create(id).AddComponent<T>();
}

}  // namespace Orvane::Tools::UI

#pragma once
// The shop's off-screen renderer ("ShopRenderer"): records per item and status, optionally inside a container, and
// a pass that draws every record of a selected item each frame. Such a record is drawn without the visibility
// test, but only with a texture and a live object: a record switched off (texture gone) would draw to the screen.

#include <memory>
#include <string>

#include "game/screens/shop/Renderer3DController.h"
#include "game/screens/shop/ShopSpecificRenderItem.h"

class ShopRendererController : public Orvane::Tools::UI::Renderer3DController {
public:
    using ShopRecordPtr = std::shared_ptr<ShopSpecificRenderItem>;
    using SettingsPtr = std::shared_ptr<Orvane::Tools::UI::CameraSettings>;

    static void Reflect(platform::TypeBuilder<ShopRendererController>& type);

    static ShopRendererController& GetOrCreateRenderer(const std::string& id, bool reuse, bool destroyNonRendered,
                                                       bool checkVisible);
    void SetupRenderer(bool reuse, bool destroyNonRendered, bool checkVisible);

    using Renderer3DController::GetOrCreateRendererFor;
    ShopRecordPtr GetOrCreateRendererFor(const std::string& id, const platform::TemplateRef& blueprint,
                                         const platform::TemplateRef& containerBlueprint, glm::vec2 size,
                                         SettingsPtr settings);
    virtual ShopRecordPtr GetOrCreateRendererFor(const std::string& id, const platform::TemplateRef& blueprint,
                                                 const platform::TemplateRef& containerBlueprint, glm::vec2 size,
                                                 bool forceCreate, SettingsPtr settings);
    virtual ShopRecordPtr GetOrCreateRendererFor(const platform::TemplateRef& blueprint,
                                                 const platform::TemplateRef& containerBlueprint, glm::vec2 size,
                                                 bool forceCreate, SettingsPtr settings);
    ShopRecordPtr CreateRendererFor(const std::string& id, const platform::TemplateRef& blueprint,
                                    const platform::TemplateRef& containerBlueprint, SettingsPtr settings,
                                    glm::vec2 size);

    void ForceRender(const RecordPtr& record) override;

protected:
    void RenderPass() override;
    RecordPtr SubCreateRendererFor(const RecordPtr& record, const platform::TemplateRef& blueprint,
                                   SettingsPtr settings, glm::vec2 size) override;
    virtual ShopRecordPtr SubCreateRendererFor(const ShopRecordPtr& record, const platform::TemplateRef& blueprint,
                                               const platform::TemplateRef& containerBlueprint, SettingsPtr settings,
                                               glm::vec2 size);
};

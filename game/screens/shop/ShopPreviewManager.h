#pragma once
// The shop's large rotating figure: drawn by its own renderer ("ShopPreview") as the "preview" record into the raw
// image of the shop screen, it wears what the player selects and strikes the pose of the category on show. It also
// holds the try-on and unlock buttons of the selected item.

#include <memory>
#include <string>

#include "game/screens/shop/CameraSettings.h"
#include "game/screens/shop/Renderer3DController.h"
#include "game/screens/shop/SkinPreview.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class ShopPreviewManager : public platform::Behaviour {
public:
    static constexpr const char* kRecordId = "preview";
    static constexpr const char* SkinTrigger = "PreviewSkin";
    static constexpr const char* TrailTrigger = "PreviewTrail";
    static constexpr const char* TagTrigger = "PreviewTag";

    static void Reflect(platform::TypeBuilder<ShopPreviewManager>& type);

    platform::Ref<platform::RawImage> rawImg;
    // A template carrying a SkinPreview.
    platform::TemplateRef previewBlueprint;
    std::shared_ptr<Orvane::Tools::UI::CameraSettings> previewCameraSettings =
        std::make_shared<Orvane::Tools::UI::CameraSettings>();

    void OnItemSelected(const std::string& id);
    void SetAnimatorTriggerForCategory(const std::string& category);
    SkinPreview* Preview() const { return _previewInstance.Get(); }
    Orvane::Tools::UI::Renderer3DController* Renderer() const { return _previewRenderer.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<SkinPreview> _previewInstance;
    platform::Ref<Orvane::Tools::UI::Renderer3DController> _previewRenderer;
    platform::Signal<std::string>::ListenerId _listener = 0;
};

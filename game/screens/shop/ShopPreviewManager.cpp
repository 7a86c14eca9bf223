/*
 * Starts the "ShopPreview" renderer's record when the screen is enabled and stops it when
 * disabled. In between, it listens to the shop controller's item selection and passes each choice
 * on to the SkinPreview found on the record's root object. The renderer is fetched in OnCreate,
 * and OnEnable then fills in the preview that the selection and animator methods depend on.
 * Without a renderer or a raw image, OnEnable does nothing at all.
 */
#include "game/screens/shop/ShopPreviewManager.h"

#include "core/sequence/Sequence.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/RectTransform.h"

SKYDASH_REGISTER_COMPONENT(ShopPreviewManager);

using Orvane::Tools::UI::Renderer3DController;

void ShopPreviewManager::Reflect(platform::TypeBuilder<ShopPreviewManager>& type) {
    // The camera settings are exposed by value. The setter writes into the existing object instead
    // of replacing the pointer, so whoever shares that pointer, such as the renderer given it in
    // OnEnable, sees the change.
    type.Field("rawImg", &ShopPreviewManager::rawImg)
        .Field("previewBlueprint", &ShopPreviewManager::previewBlueprint)
        .Property(
            "previewCameraSettings", [](const ShopPreviewManager& m) { return *m.previewCameraSettings; },
            [](ShopPreviewManager& m, Orvane::Tools::UI::CameraSettings value) { *m.previewCameraSettings = value; });
}

void ShopPreviewManager::OnCreate() {
    _previewRenderer = platform::Ref<Renderer3DController>(
        &Renderer3DController::GetOrCreate3DRenderer("ShopPreview", true, false, false));
}

void ShopPreviewManager::OnEnable() {
    Renderer3DController* renderer = _previewRenderer.Get();
    if (!renderer || !rawImg) return;
    // The render size follows the image's rectangle as it is at this moment, so it is read again
    // on each enabling.
    const platform::Rect rect = rawImg->GetRectTransform().GetRect();
    const auto record = renderer->StartRendering(kRecordId, previewBlueprint, {rect.width, rect.height}, rawImg.Get(),
                                                 false, previewCameraSettings);
    platform::SceneObject* root = record ? record->rootObject() : nullptr;
    _previewInstance = platform::Ref<SkinPreview>(root ? root->GetComponent<SkinPreview>() : nullptr);
    if (SkinPreview* preview = _previewInstance.Get()) preview->UpdateSkin();
    // An id of 0 means not subscribed, which keeps a repeated enabling from adding a second
    // listener. The callback holds a Ref, not a bare pointer, and does nothing once that Ref is
    // empty.
    if (SubShopController* shop = SubShopController::Instance(); shop && _listener == 0) {
        platform::Ref<ShopPreviewManager> self(this);
        _listener = shop->OnItemSelected.AddListener([self](const std::string& id) {
            if (self) self->OnItemSelected(id);
        });
    }
    // The category's pose is triggered a frame later, and the shop and its active category are
    // looked up then, not now. Either may be absent by that time, as may this manager, so all are
    // tested inside the action.
    platform::Ref<ShopPreviewManager> self(this);
    Orvane::Services::DevTools::Sequence::Create()
        ->AddFrameDelay(1)
        .AddAction([self] {
            SubShopController* shop = SubShopController::Instance();
            auto* active = shop ? shop->GetActiveCategory() : nullptr;
            if (self && active) self->SetAnimatorTriggerForCategory(active->name);
        })
        .Run();
}

void ShopPreviewManager::OnDisable() {
    if (Renderer3DController* renderer = _previewRenderer.Get()) renderer->StopRendering(kRecordId, rawImg.Get());
    if (SubShopController* shop = SubShopController::Instance(); shop && _listener != 0) {
        shop->OnItemSelected.RemoveListener(_listener);
        _listener = 0;
    }
}

void ShopPreviewManager::OnItemSelected(const std::string& id) {
    SkinPreview* preview = _previewInstance.Get();
    SubShopController* shop = SubShopController::Instance();
    if (!IsActiveAndEnabled() || !_previewRenderer || !preview || !shop) return;
    const auto item = shop->GetSubShopItem(id);
    if (!item) return;
    if (item->categoryName == "Skins") {
        // This builds a new figure with a new animator, so GetAnimator must be called after it; an
        // animator fetched earlier would belong to the destroyed skin.
        preview->UpdateSkin();
        if (platform::Animator* animator = preview->GetAnimator();
            animator && animator->HasController() &&
            animator->HasParameter(platform::Animator::StringToHash(SkinTrigger)))
            animator->SetTrigger(SkinTrigger);
    } else if (item->categoryName == "Trails") {
        preview->UpdateTrail();
    } else if (item->categoryName == "Tags") {
        preview->UpdateTag();
    }
}

void ShopPreviewManager::SetAnimatorTriggerForCategory(const std::string& category) {
    SkinPreview* preview = _previewInstance.Get();
    platform::Animator* animator = preview ? preview->GetAnimator() : nullptr;
    // "Trails" gives "PreviewTrail", for example; a category outside these three gives null and
    // leaves the current pose alone. The parameter is checked before the trigger is set, so a skin
    // whose controller lacks it is skipped.
    const char* trigger = category == "Skins"    ? SkinTrigger
                          : category == "Trails" ? TrailTrigger
                          : category == "Tags"   ? TagTrigger
                                                 : nullptr;
    if (!trigger || !animator || !animator->HasController()) return;
    if (animator->HasParameter(platform::Animator::StringToHash(trigger))) animator->SetTrigger(trigger);
}

/*
 * Keeps one off-screen record in step with the rectangles that display it. Adding a display
 * switches the record on; removing one lets RemoveRenderDisplayAction decide whether the record is
 * switched off or destroyed. Records can share a root object or a texture, so that decision counts
 * the displays of all records with the same root, and a texture returns to the pool only when no
 * other record holds it.
 */
#include "game/screens/shop/RenderObjectData.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/ValueExtension.h"
#include "core/extensions/ZorbelRectTrasformExtensions.h"
#include "game/screens/shop/Renderer3DController.h"
#include "platform/routine/Waits.h"
#include "platform/ui/RawImage.h"

namespace Orvane::Tools::UI {

namespace {

platform::RawImage* RawImageOf(const platform::Ref<platform::RectTransform>& rect) {
    return rect ? rect->Object().GetComponent<platform::RawImage>() : nullptr;
}

// The weak pointer is taken by value, so it lives in the coroutine without keeping a dropped
// record alive. The wait gives a display time to come back: an image removed and added again in
// the same frame makes the count 1 when the action runs, and the record stays on.
platform::Routine AfterOneFrame(std::weak_ptr<RenderObjectData> record) {
    co_await platform::NextFrame{};
    if (auto held = record.lock()) held->RemoveRenderDisplayAction();
}

}  // namespace

void RenderObjectData::AddRenderDisplay(platform::RectTransform* rect) {
    if (!rect) return;
    // Runs even for a rectangle already listed, so a record that was switched off gets its object
    // and the renderer's camera back.
    Enable(true);
    const bool listed = std::any_of(rectTransforms.begin(), rectTransforms.end(),
                                    [rect](const auto& held) { return held.Get() == rect; });
    if (!listed) rectTransforms.emplace_back(rect);
}

void RenderObjectData::RemoveRenderDisplay(platform::RectTransform* rect) {
    if (!rect) return;
    const auto found = std::find_if(rectTransforms.begin(), rectTransforms.end(),
                                    [rect](const auto& held) { return held.Get() == rect; });
    if (found == rectTransforms.end()) return;
    rectTransforms.erase(found);
    Renderer3DController* owner = rendererController.Get();
    // The wait needs an active renderer to run on; without one the decision is taken at once.
    if (owner && owner->IsActiveAndEnabled()) {
        owner->StartRoutine(AfterOneFrame(weak_from_this()));
    } else {
        RemoveRenderDisplayAction();
    }
}

void RenderObjectData::RemoveRenderDisplayAction() {
    Renderer3DController* owner = rendererController.Get();
    std::vector<std::shared_ptr<RenderObjectData>> sharing;
    if (owner) sharing = owner->SharingRoot(*this);
    // The list is empty without a renderer, or when its map holds neither this record nor one with
    // the same root; the record is then judged alone.
    if (sharing.empty()) sharing.push_back(shared_from_this());
    size_t displays = 0;
    // One displayed record is enough to keep the shared object: counts of 0 and 2 give 2, and
    // nothing is switched off.
    for (const auto& other : sharing) displays = std::max(displays, other->DisplayCount());
    if (displays > 0) return;
    if (owner && owner->DestroyNonrenderedObjects) {
        // Every record of a shared object goes with it, so none keeps a dead object.
        if (platform::SceneObject* root = rootObject()) root->Destroy();
        for (const auto& other : sharing) owner->RemoveRenderer(other->id);
    } else {
        Disable();
    }
}

void RenderObjectData::Enable(bool flag) {
    enabled = flag;
    if (platform::SceneObject* root = rootObject()) root->SetActive(flag);
    if (!flag) {
        ReleaseRenderTexture();
        rectTransforms.clear();
    }
    // Told last, because the renderer looks at the `enabled` flags to decide whether its camera
    // stays on.
    if (Renderer3DController* owner = rendererController.Get()) owner->OnRendererStatusChange();
}

glm::vec3 RenderObjectData::GetPosition() const {
    platform::SceneObject* root = rootObject();
    return root ? root->GetTransform().Position() : glm::vec3(0);
}

size_t RenderObjectData::DisplayCount() const {
    return static_cast<size_t>(
        std::count_if(rectTransforms.begin(), rectTransforms.end(), [](const auto& rect) { return bool(rect); }));
}

void RenderObjectData::CreateRenderTextureIfNeeded(float width, float height) {
    const int wanted = static_cast<int>(std::max(width, height));
    // The longer dimension sets the side, and a zero or negative size is raised to 1 first.
    const int side = Orvane::Tools::Extensions::ValueExtension::GetClosestPowerOf2(std::max(wanted, 1));
    // A larger texture is kept: a wanted side of 256 is served by an existing 512.
    if (renderTexture && renderTexture->Width() >= side && renderTexture->Height() >= side) return;
    std::shared_ptr<platform::RenderTexture> texture = platform::RenderTexture::GetTemporary(side, side);
    texture->SetName(id);
    texture->SetDepthBits(24);
    const std::shared_ptr<platform::RenderTexture> old = std::move(renderTexture);
    renderTexture = texture;
    if (!old) return;
    for (const auto& rect : rectTransforms) {
        platform::RawImage* image = RawImageOf(rect);
        // An image that has been given some other texture since is left alone.
        if (image && image->GetTexture() == old) image->SetTexture(texture);
    }
    if (!SharedTexture(old)) platform::RenderTexture::ReleaseTemporary(old);
}

bool RenderObjectData::SharedTexture(const std::shared_ptr<platform::RenderTexture>& texture) const {
    const Renderer3DController* owner = rendererController.Get();
    // Without a renderer there are no other records to ask, so the texture counts as unshared.
    if (!owner || !texture) return false;
    for (const auto& other : owner->GetAllRenderers()) {
        if (other.get() != this && other->renderTexture == texture) return true;
    }
    return false;
}

void RenderObjectData::ReleaseRenderTexture(const std::shared_ptr<platform::RenderTexture>& texture) {
    // The local copy keeps the texture alive past the reset on the next line.
    const std::shared_ptr<platform::RenderTexture> released = texture ? texture : renderTexture;
    if (!texture) renderTexture.reset();
    // A texture another record still shows stays out of the pool until the last one lets go.
    if (released && !SharedTexture(released)) platform::RenderTexture::ReleaseTemporary(released);
}

bool RenderObjectData::IsReadyToRender(bool checkVisibility) const {
    if (!enabled || !renderTexture) return false;
    platform::SceneObject* root = rootObject();
    if (!root || !root->IsActiveInHierarchy()) return false;
    if (!checkVisibility) return true;
    // One visible display is enough. With the check on, a record without displays is not drawn;
    // with it off, displays don't matter here.
    return std::any_of(rectTransforms.begin(), rectTransforms.end(),
                       [](const auto& rect) { return rect && ZorbelRectTrasformExtensions::IsVisible(rect.Get()); });
}

}  // namespace Orvane::Tools::UI

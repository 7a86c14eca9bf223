/*
 * Puts an item's figure into its preview pose and takes it out again. Nothing is remembered here:
 * Enter returns the animator it changed, and the caller passes that same animator to Leave.
 */
#include "game/screens/shop/ItemPreviewPose.h"

#include "game/race/runners/SkinReferences.h"
#include "game/screens/shop/ShopItem.h"
#include "game/screens/shop/ShopItemUI.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Vorp::Shop {

platform::Animator* ItemPreviewPose::Enter(ShopItem& item) {
    ShopItemUI* cell = item.shopItemUi();
    platform::Animator* animator = cell ? cell->GetFirstAnimator() : nullptr;
    // Covers both an item without a cell and a cell without an animator. Nothing has been changed
    // yet, so a null result needs no Leave.
    if (!animator) return nullptr;
    animator->SetUpdateMode(platform::AnimatorUpdateMode::UnscaledTime);
    // A figure whose controller has no preview pose keeps its own.
    static const int previewTrail = platform::Animator::StringToHash(PreviewTrail);
    if (animator->HasParameter(previewTrail)) animator->SetTrigger(previewTrail);
    ShowTempParts(*animator, false);
    return animator;
}

void ItemPreviewPose::Leave(platform::Animator& animator) {
    animator.SetUpdateMode(platform::AnimatorUpdateMode::Normal);
    animator.Rebind();
    ShowTempParts(animator, true);
}

void ItemPreviewPose::ShowTempParts(platform::Animator& animator, bool shown) {
    platform::SceneObject& figure = animator.Object();
    // The skin may sit above or below the animator's object; the children are searched only when
    // the parents have none.
    SkinReferences* skin = figure.GetComponentInParent<SkinReferences>(true);
    if (!skin) skin = figure.GetComponentInChildren<SkinReferences>(true);
    if (skin) skin->TempChestRoom(shown);
}

}  // namespace Orvane::Vorp::Shop

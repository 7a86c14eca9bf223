#include "game/screens/popups/PopupSkinPreview.h"

#include "game/race/runners/SkinReferences.h"
#include "game/screens/shop/ShopItemUI.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"

void PopupSkinPreview::Start(platform::Behaviour& popup, std::shared_ptr<Orvane::Vorp::Shop::ShopItem> item) {
    Reset();
    if (!item) return;
    _owner = platform::Ref<platform::Behaviour>(&popup);
    _routine = popup.StartRoutine(Play(&_animator, std::move(item)));
}

platform::Routine PopupSkinPreview::Play(platform::Ref<platform::Animator>* target,
                                         std::shared_ptr<Orvane::Vorp::Shop::ShopItem> item) {
    co_await platform::WaitRealSeconds{kDelay};
    Orvane::Vorp::Shop::ShopItemUI* cell = item->shopItemUi();
    platform::Animator* animator = cell ? cell->GetFirstAnimator() : nullptr;
    if (!animator) co_return;
    *target = platform::Ref<platform::Animator>(animator);
    animator->SetUpdateMode(platform::AnimatorUpdateMode::UnscaledTime);
    // A figure whose controller has no preview pose keeps its own.
    static const int previewTrail = platform::Animator::StringToHash(PreviewTrail);
    if (animator->HasParameter(previewTrail)) animator->SetTrigger(previewTrail);
    ShowTempParts(*animator, false);
}

void PopupSkinPreview::Reset() {
    if (platform::Behaviour* owner = _owner.Get(); owner && _routine) owner->StopRoutine(_routine);
    platform::Animator* animator = _animator.Get();
    _animator = {};
    if (!animator) return;
    animator->SetUpdateMode(platform::AnimatorUpdateMode::Normal);
    animator->Rebind();
    ShowTempParts(*animator, true);
}

void PopupSkinPreview::ShowTempParts(platform::Animator& animator, bool shown) {
    platform::SceneObject& figure = animator.Object();
    SkinReferences* skin = figure.GetComponentInParent<SkinReferences>(true);
    if (!skin) skin = figure.GetComponentInChildren<SkinReferences>(true);
    if (skin) skin->TempChestRoom(shown);
}

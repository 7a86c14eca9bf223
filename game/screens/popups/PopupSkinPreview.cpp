/*
 * Runs the delayed preview of one item at a time: Start resets and then launches Play on the
 * popup's behaviour, Play fills _animator, and Reset uses that to undo the pose.
 */
#include "game/screens/popups/PopupSkinPreview.h"

#include "game/screens/shop/ItemPreviewPose.h"
#include "platform/routine/Waits.h"

void PopupSkinPreview::Start(platform::Behaviour& popup, std::shared_ptr<Orvane::Vorp::Shop::ShopItem> item) {
    Reset();
    if (!item) return;
    _owner = platform::Ref<platform::Behaviour>(&popup);
    _routine = popup.StartRoutine(Play(&_animator, std::move(item)));
}

platform::Routine PopupSkinPreview::Play(platform::Ref<platform::Animator>* target,
                                         std::shared_ptr<Orvane::Vorp::Shop::ShopItem> item) {
    co_await platform::WaitRealSeconds{kDelay};
    if (platform::Animator* animator = Orvane::Vorp::Shop::ItemPreviewPose::Enter(*item)) {
        *target = platform::Ref<platform::Animator>(animator);
    }
}

void PopupSkinPreview::Reset() {
    // The routine is stopped first, so that a delay still running does not pose the figure after
    // this reset.
    if (platform::Behaviour* owner = _owner.Get(); owner && _routine) owner->StopRoutine(_routine);
    platform::Animator* animator = _animator.Get();
    // The field is emptied here, so a second Reset finds no animator to leave again.
    _animator = {};
    if (animator) Orvane::Vorp::Shop::ItemPreviewPose::Leave(*animator);
}

#pragma once
// The figure a popup shows of a skin: shortly after the popup opens, the first animator of the item's shop cell
// runs in unscaled time with "PreviewTrail" and the skin's temporary parts hide; on close the figure goes back to
// normal time and the parts show again. A popup owns one and resets it on every hide.

#include <memory>

#include "game/screens/shop/ShopItem.h"
#include "platform/anim/Animator.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class PopupSkinPreview {
public:
    static constexpr double kDelay = 0.15;

    // Starts the figure of the item on the popup's behaviour; a null item does nothing.
    void Start(platform::Behaviour& popup, std::shared_ptr<Orvane::Vorp::Shop::ShopItem> item);
    void Reset();

private:
    static platform::Routine Play(platform::Ref<platform::Animator>* target,
                                  std::shared_ptr<Orvane::Vorp::Shop::ShopItem> item);

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Behaviour> _owner;
    platform::RoutineHandle _routine;
};

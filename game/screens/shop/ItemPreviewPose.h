#pragma once
// The pose in which a popup shows an item's figure: the first animator of the item's shop cell runs in unscaled time
// with "PreviewTrail" and the skin's temporary parts hide; leaving it puts the figure back in normal time with its
// parts shown. The game's popups and the channel features' gift preview share it.

#include "platform/anim/Animator.h"

namespace Orvane::Vorp::Shop {

class ShopItem;

class ItemPreviewPose {
public:
    static constexpr const char* PreviewTrail = "PreviewTrail";

    // The animator now in the pose, or null when the item's cell has none.
    static platform::Animator* Enter(ShopItem& item);
    static void Leave(platform::Animator& animator);

private:
    static void ShowTempParts(platform::Animator& animator, bool shown);
};

}  // namespace Orvane::Vorp::Shop

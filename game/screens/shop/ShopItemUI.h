#pragma once
// What an item asks of its shop cell. The cells themselves (and the renderer they draw with) come with the shop's
// layout; until an item has a cell, every cell step of the item is skipped and only its stored flags change.

namespace Orvane::Vorp::Shop {

class ShopItemUI {
public:
    virtual ~ShopItemUI() = default;

    // Stores the item's "new" flag and shows or hides the badge.
    virtual void EnableNewItemNotificationUI(bool enable) = 0;
    // Hides the badge object now, leaving the stored flag as it is.
    virtual void HideNewItemBadge() = 0;
    virtual bool IsActiveInScene() const = 0;
    virtual void UpdateUI() = 0;
    // The remaining adverts of a multi-rewarded item, in decimal.
    virtual void SetMultiRewardedCount(int remaining) = 0;
};

}  // namespace Orvane::Vorp::Shop

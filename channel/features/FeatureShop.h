#pragma once
// What the channel-edition features ask of the skin shop (the game's shop controller implements it and registers
// itself once it has started): the items by id, the item in the shop's preview, the locked items a box can offer,
// and locking or unlocking an item. While no shop is registered the features have no item to offer.

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class RawImage;
}

// What the features read of one shop item.
struct FeatureShopItem {
    std::string id;
    // "Skins", "Trails" or "Tags".
    std::string category;
    // The module town type is Rewarded: unlocked by an advert.
    bool rewardedTown = false;
    // The module town type is Coins: bought for coins.
    bool coinsTown = false;
    bool unlocked = false;
    // Worn for a try-on without being unlocked.
    bool preview = false;
};

// The states an item's preview is drawn in, as the shop numbers them.
enum class FeatureItemStatus { Locked = 0, Unlocked = 1, Selected = 2, Preview = 3 };

class FeatureShop {
public:
    virtual ~FeatureShop() = default;

    // The registered shop, or null while none lives.
    static FeatureShop* Current();
    // The component must implement FeatureShop.
    static void Register(platform::Component& shop);

    virtual std::optional<FeatureShopItem> GetItem(const std::string& id) = 0;
    // The item in the shop's preview.
    virtual std::optional<FeatureShopItem> GetCurShopItem() = 0;
    // The locked items of a category, redeem-code items left out.
    virtual std::vector<FeatureShopItem> GetLockItemSuit(const std::string& category) = 0;
    virtual void Lock(const std::string& id) = 0;
    // Unlocks the item with the unlock notification and selects it; false when there is no such item.
    virtual bool UnlockItem(const std::string& id) = 0;
    // The unlocked items of the category whose module town type is Coins.
    virtual int CountUnlockedCoinItems(const std::string& category) = 0;
    // The item's stored unlocked flag; false for an unknown id.
    virtual bool IsItemUnlockedByData(const std::string& id) = 0;
    // Marks the item as worn for a try-on and selects it, so the runner wears it; false when there is no such item.
    virtual bool PreviewAndSelect(const std::string& id) = 0;
    // The item unlocks, with the "new" badge when asked; false for an unknown id or a refused unlock.
    virtual bool Unlock(const std::string& id, bool displayNotificationUI) = 0;
    // The item becomes the selected one of its category; false for an unknown id.
    virtual bool Select(const std::string& id) = 0;
    // The limited box's grant: unlocked through its cell with the "new" badge, then selected; false for an unknown id.
    virtual bool LimitBoxSelcet(const std::string& id) = 0;
    // Draws the item's preview in that state into the raw image, or stops drawing it there; nothing for an unknown id.
    virtual void StartRendering(const std::string& id, FeatureItemStatus status, platform::RawImage& image) = 0;
    virtual void StopRendering(const std::string& id, FeatureItemStatus status, platform::RawImage& image) = 0;
    // The item's figure in the pose a popup shows it in (its cell's first animator in unscaled time with
    // "PreviewTrail", the skin out of its chest-room pose), or back out of it; nothing for an unknown id.
    virtual void SetPreviewPose(const std::string& id, bool previewing) = 0;

private:
    inline static platform::Ref<platform::Component> _current;
};

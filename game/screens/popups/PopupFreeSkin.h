#pragma once
// The popups module's free skin: a locked item of unlock type Rewarded, drawn afresh each time, offered for a rewarded
// advert through the monetization facade (location "ChestRoomMoreKeys", a label the facade ignores). It cannot show
// without such an item. The redeem-skin popup is its twin with the item drawn in its selected look.

#include <memory>
#include <string>

#include "game/screens/popups/Popup.h"
#include "game/screens/popups/UnlockedAction.h"
#include "game/screens/shop/ShopItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace Orvane::Vorp::PopupsManager {

class PopupFreeSkin : public Popup {
public:
    static constexpr const char* kLocation = "ChestRoomMoreKeys";
    static constexpr const char* kClosedEvent = "popup free skin closed";

    static void Reflect(platform::TypeBuilder<PopupFreeSkin>& type);

    // Its reward button reaches it by the method name "OnRewardedClicked".
    PopupFreeSkin();

    platform::Ref<platform::Image> image2D;
    platform::Ref<platform::Animator> animator2D;
    platform::Ref<platform::RawImage> image3D;
    UnlockedAction skinUnlockedAction = UnlockedAction::None;
    platform::Signal<std::string> OnFreeSkinUnlocked;

    void Show() override;
    void Hide() override;
    bool CanBeShown() override;
    virtual void OnRewardedClicked();
    virtual std::shared_ptr<Shop::ShopItem> GetRandomRewardedItem();

    const std::shared_ptr<Shop::ShopItem>& RewardedItem() const { return _rewardedItem; }

protected:
    // The look the item is drawn in, and whether as a popup render.
    virtual Shop::ShopItemStatus Look() const { return Shop::ShopItemStatus::Unlocked; }
    virtual bool PopupRender() const { return true; }

private:
    void Reward();

    std::shared_ptr<Shop::ShopItem> _rewardedItem;
    bool _rewardedWatched = false;
};

}  // namespace Orvane::Vorp::PopupsManager

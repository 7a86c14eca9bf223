#pragma once
// The item just won with a redeem code, shown as its selected figure; closing it makes the item its category's
// selection and closes the shop view.

#include <memory>

#include "game/screens/popups/Popup.h"
#include "game/screens/popups/PopupSkinPreview.h"
#include "game/screens/shop/ShopItem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"

class SubPopupRedeemSkin : public Orvane::Vorp::PopupsManager::Popup {
public:
    static void Reflect(platform::TypeBuilder<SubPopupRedeemSkin>& type);

    platform::Ref<platform::RawImage> image3D;
    platform::Ref<platform::Canvas> canvas;

    void Show(std::shared_ptr<Orvane::Vorp::Shop::ShopItem> item);
    void Hide() override;
    void OnRewardedClicked() {}

    const std::shared_ptr<Orvane::Vorp::Shop::ShopItem>& RewardedItem() const { return _rewardedItem; }

private:
    std::shared_ptr<Orvane::Vorp::Shop::ShopItem> _rewardedItem;
    bool _rewardedWatched = false;
    int32_t _nbOpenTime = 0;
    PopupSkinPreview _preview;
};

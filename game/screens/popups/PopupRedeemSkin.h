#pragma once
// The popups module's redeem-skin popup: the free-skin popup with the item drawn in its selected look by the
// ordinary rendering.

#include "game/screens/popups/PopupFreeSkin.h"

namespace Orvane::Vorp::PopupsManager {

class PopupRedeemSkin : public PopupFreeSkin {
public:
    static void Reflect(platform::TypeBuilder<PopupRedeemSkin>& type);

protected:
    Shop::ShopItemStatus Look() const override { return Shop::ShopItemStatus::Selected; }
    bool PopupRender() const override { return false; }
};

}  // namespace Orvane::Vorp::PopupsManager

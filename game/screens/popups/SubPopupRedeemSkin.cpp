/*
 * Shows an item won by code and, on closing, selects it and closes the shop view. Show stores the
 * item and starts both the render and the live preview; Hide ends both and then uses the stored
 * item.
 */
#include "game/screens/popups/SubPopupRedeemSkin.h"

#include "game/screens/popups/PopupShop.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SubPopupRedeemSkin);

using Orvane::Vorp::Shop::ShopItemStatus;

void SubPopupRedeemSkin::Reflect(platform::TypeBuilder<SubPopupRedeemSkin>& type) {
    type.Base<Orvane::Vorp::PopupsManager::Popup>()
        .Field("image3D", &SubPopupRedeemSkin::image3D)
        .Field("canvas", &SubPopupRedeemSkin::canvas);
}

void SubPopupRedeemSkin::Show(std::shared_ptr<Orvane::Vorp::Shop::ShopItem> item) {
    // Without an item the popup stays as it was and the opening is not counted.
    if (!item) return;
    if (platform::Canvas* held = canvas.Get()) held->SetSortingOrder(3);
    Object().SetActive(true);
    if (platform::Animator* held = animator.Get()) held->SetTrigger("open");
    _rewardedItem = std::move(item);
    ++_nbOpenTime;
    popupshop::RenderInto(_rewardedItem, ShopItemStatus::Selected, image3D, 0.75f);
    _rewardedWatched = false;
    _preview.Start(*this, _rewardedItem);
}

void SubPopupRedeemSkin::Hide() {
    popupshop::StopRender(_rewardedItem, ShopItemStatus::Selected, image3D);
    _preview.Reset();
    Object().SetActive(false);
    if (platform::Animator* held = animator.Get()) held->SetTrigger("close");
    // The item is selected before the shop view closes, and it stays in _rewardedItem until the
    // next Show.
    if (_rewardedItem) _rewardedItem->Select();
    popupshop::CloseShopView();
}

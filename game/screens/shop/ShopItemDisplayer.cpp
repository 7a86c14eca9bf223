/*
 * Draws one shop item into a pair of images by asking the current shop controller to render it,
 * and asks for the stop on disable or item change. Start and stop both name the Unlocked status
 * and the same raw image.
 */
#include "game/screens/shop/ShopItemDisplayer.h"

#include "game/screens/shop/ShopController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(ShopItemDisplayer);

using Orvane::Vorp::Shop::ShopController;
using Orvane::Vorp::Shop::ShopItemStatus;

void ShopItemDisplayer::Reflect(platform::TypeBuilder<ShopItemDisplayer>& type) {
    type.Field("img", &ShopItemDisplayer::img).Field("rawImg", &ShopItemDisplayer::rawImg);
}

void ShopItemDisplayer::SetItem(std::shared_ptr<Orvane::Vorp::Shop::ShopItem> value) {
    // Comes before the assignment, since Stop names the item still held.
    Stop();
    _item = std::move(value);
    if (IsActiveAndEnabled()) Show();
}

void ShopItemDisplayer::Show() {
    ShopController* shop = ShopController::Current();
    if (!_item || !shop) return;
    shop->StartRendering(_item, ShopItemStatus::Unlocked, img.Get(), rawImg.Get(), false, nullptr, nullptr, nullptr,
                         false);
}

void ShopItemDisplayer::Stop() {
    ShopController* shop = ShopController::Current();
    if (_item && shop) shop->StopRendering(_item, ShopItemStatus::Unlocked, rawImg.Get());
}

#pragma once
// What the game's popups ask of the shop: an item drawn into a popup's raw image and stopped again, and the shop
// view closed, and the game's toast. Each does nothing without a shop, an item or an image.

#include <memory>
#include <string>

#include "game/screens/shop/ShopItem.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RawImage.h"

namespace popupshop {

using Orvane::Vorp::Shop::ShopItem;
using Orvane::Vorp::Shop::ShopItemStatus;

// Renders in opaque white at the given scale of the image.
void RenderInto(const std::shared_ptr<ShopItem>& item, ShopItemStatus look,
                const platform::Ref<platform::RawImage>& image, float scale);
void StopRender(const std::shared_ptr<ShopItem>& item, ShopItemStatus look,
                const platform::Ref<platform::RawImage>& image);
void CloseShopView();
// The game's toast, when the scene has one.
void Toast(const std::string& text);

}  // namespace popupshop

/*
 * Listens to the button on its own object and passes clicks to a shop cell, which is looked up on
 * that object if none is set and then kept.
 */
#include "game/screens/shop/ShopItemUIButtonBridge.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::ShopItemUIButtonBridge);

namespace Orvane::Vorp::Shop {

void ShopItemUIButtonBridge::Reflect(platform::TypeBuilder<ShopItemUIButtonBridge>& type) {
    type.Field("_shopItemUi", &ShopItemUIButtonBridge::_shopItemUi);
}

void ShopItemUIButtonBridge::OnCreate() {
    platform::Button* button = Object().GetComponent<platform::Button>();
    if (!button) return;
    // The listener holds a handle, so a click after this component is gone does nothing.
    platform::Ref<ShopItemUIButtonBridge> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void ShopItemUIButtonBridge::OnClick() {
    if (!_shopItemUi) {
        if (auto* cell = Object().GetComponent<ShopItemUI>()) _shopItemUi = platform::Ref<ShopItemUI>(cell);
    }
    if (_shopItemUi) _shopItemUi->OnClick();
}

}  // namespace Orvane::Vorp::Shop

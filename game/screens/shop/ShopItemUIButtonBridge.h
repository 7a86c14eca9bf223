#pragma once
// Hands the clicks of the button on its object to a shop cell: the one named, else the cell on the same object.

#include "game/screens/shop/ShopItemUI.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::Shop {

class ShopItemUIButtonBridge : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ShopItemUIButtonBridge>& type);

    platform::Ref<ShopItemUI> _shopItemUi;

    void OnClick();

protected:
    void OnCreate() override;
};

}  // namespace Orvane::Vorp::Shop

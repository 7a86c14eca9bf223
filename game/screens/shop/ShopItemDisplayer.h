#pragma once
// Shows one shop item, in its owned look, in any image of the UI while it is enabled.

#include <memory>

#include "game/screens/shop/ShopItem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class ShopItemDisplayer : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ShopItemDisplayer>& type);

    platform::Ref<platform::Image> img;
    platform::Ref<platform::RawImage> rawImg;

    const std::shared_ptr<Orvane::Vorp::Shop::ShopItem>& item() const { return _item; }
    // Stops showing the old item and, while enabled, shows the new one.
    void SetItem(std::shared_ptr<Orvane::Vorp::Shop::ShopItem> value);

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { Stop(); }

private:
    void Show();
    void Stop();

    std::shared_ptr<Orvane::Vorp::Shop::ShopItem> _item;
};

#pragma once
// The counter of a shop section: how many items of one category and town type the player owns, out of all of them.

#include <string>

#include "game/screens/shop/ShopTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Signal.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class UnlockedItemsText : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<UnlockedItemsText>& type);

    std::string category;
    Orvane::Vorp::Shop::TownType type = Orvane::Vorp::Shop::TownType::Rewarded;

    void UpdateCount();
    void OnShopItemUnlocked(const std::string& id);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::Text> _text;
    platform::Signal<std::string>::ListenerId _listener = 0;
};

#pragma once
// One entry of the sample chest shop: the chest's name, its price in the shop's currency and its icon, with the
// buy action (open at once, paid) and the unlock action (a closed chest into a free slot).

#include "backend/CURRENCY.h"
#include "core/extensions/EventMethodTarget.h"
#include "metagame/rewards/chests/ChestProduct.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Zorbel::Template::Chests::ChestsShop {

class ChestShopComponent : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    using CURRENCY = Orvane::Services::MetaGame::Shop::CURRENCY;

    // Carries the wallet amount of the entry's currency after a purchase.
    static constexpr const char* BUY_EVENT = "buy";

    ChestShopComponent();
    static void Reflect(platform::TypeBuilder<ChestShopComponent>& type);

    void Init(const Orvane::Services::MetaGame::Chest::ChestProductPtr& chest, CURRENCY currency);
    void BuyChest();
    // Logs the slot record once the chest went in (or the slots were found full).
    void UnlockProduct();

    // "premium", "soft", "coins".
    static std::string CurrencyText(CURRENCY currency);

    platform::Ref<platform::Text> Name;
    platform::Ref<platform::Text> Price;
    platform::Ref<platform::Image> Icon;

    Orvane::Services::MetaGame::Chest::ChestProductPtr chest;
    CURRENCY currency = CURRENCY::PREMIUM;
};

}  // namespace Zorbel::Template::Chests::ChestsShop

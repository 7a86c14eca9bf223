#pragma once
// Shows the balance of one of the profile's wallets through an amount display, and follows it: it listens to the
// currency's "WalletChanged" event with itself as the handle, so its handler goes with its object.

#include "backend/CURRENCY.h"
#include "core/events/ComponentListenerRef.h"
#include "metagame/shop/engine/AmountCurrencyComponent.h"
#include "platform/scene/Ref.h"

namespace Orvane::Services::MetaGame::Money::Engine {

class WalletComponent : public DevTools::Event::ComponentListenerRef {
public:
    static void Reflect(platform::TypeBuilder<WalletComponent>& type);

    Shop::CURRENCY Currency = Shop::CURRENCY::COINS;
    platform::Ref<Money::Engine::AmountCurrencyComponent> AmountCurrencyComponent;

    // Reads the wallet again and shows its balance and the currency's name.
    void Refresh();

protected:
    void OnCreate() override;
};

}  // namespace Orvane::Services::MetaGame::Money::Engine

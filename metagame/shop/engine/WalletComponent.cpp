#include "metagame/shop/engine/WalletComponent.h"

#include <string>

#include "backend/WalletView.h"
#include "core/events/EventDispatcher.h"
#include "core/log/ZorbelLog.h"
#include "metagame/shop/MoneyController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Money::Engine::WalletComponent);

namespace Orvane::Services::MetaGame::Money::Engine {

void WalletComponent::Reflect(platform::TypeBuilder<WalletComponent>& type) {
    type.Field("Currency", &WalletComponent::Currency)
        .Field("AmountCurrencyComponent", &WalletComponent::AmountCurrencyComponent);
}

void WalletComponent::OnCreate() {
    if (AmountCurrencyComponent) AmountCurrencyComponent->Currency = Currency;
    Refresh();
    DevTools::Event::EventDispatcher::Listen<WalletView>(*this, MoneyController::WalletChangedEvent(Currency),
                                                         [this](WalletView) { Refresh(); });
}

void WalletComponent::Refresh() {
    if (!AmountCurrencyComponent) return;
    const Shop::CURRENCY currency = Currency;
    platform::Ref<WalletComponent> self(this);
    MoneyController::GetWallet(currency)
        .Then([self, currency](const WalletView& view) {
            if (!self || !self->AmountCurrencyComponent) return;
            auto& display = *self->AmountCurrencyComponent;
            if (display.CurrencyAmount) display.CurrencyAmount->SetText(std::to_string(view.Amount));
            if (display.CurrencyName)
                display.CurrencyName->SetText(
                    Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS::GetName(currency));
        })
        .Catch([](std::exception_ptr error) { UI::Console::ZorbelLog::Log(platform::ErrorMessage(error)); });
}

}  // namespace Orvane::Services::MetaGame::Money::Engine

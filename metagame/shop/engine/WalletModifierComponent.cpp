#include "metagame/shop/engine/WalletModifierComponent.h"

#include <charconv>

#include "core/log/ZorbelLog.h"
#include "marketing/OrvanerChecker.h"
#include "metagame/shop/MoneyController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Money::Engine::WalletModifierComponent);

namespace Orvane::Services::MetaGame::Money::Engine {

void WalletModifierComponent::Reflect(platform::TypeBuilder<WalletModifierComponent>& type) {
    type.Field("CurrencyName", &WalletModifierComponent::CurrencyName)
        .Field("InputField", &WalletModifierComponent::InputField)
        .Field("AddButton", &WalletModifierComponent::AddButton)
        .Field("Currency", &WalletModifierComponent::Currency);
}

std::optional<int32_t> WalletModifierComponent::ReadAmount(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void WalletModifierComponent::OnStart() {
    if (!OrvanerChecker::IsOrvaner("")) {
        UI::Console::ZorbelLog::Log(kNotStaff);
        return;
    }
    if (CurrencyName)
        CurrencyName->SetText(Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS::GetName(Currency));
    if (!AddButton) return;
    platform::Ref<WalletModifierComponent> self(this);
    AddButton->onClick.AddListener([self] {
        if (self) self->OnAdd();
    });
}

void WalletModifierComponent::OnAdd() {
    if (!InputField) return;
    const std::optional<int32_t> amount = ReadAmount(InputField->GetText());
    if (!amount || *amount == 0) return;
    const auto logFailure = [](std::exception_ptr error) {
        UI::Console::ZorbelLog::Log(platform::ErrorMessage(error));
    };
    if (*amount < 0) {
        MoneyController::Pay(Currency, -static_cast<int64_t>(*amount), TransactionSource::NONE).Catch(logFailure);
    } else {
        MoneyController::Earn(Currency, *amount, TransactionSource::NONE).Catch(logFailure);
    }
}

}  // namespace Orvane::Services::MetaGame::Money::Engine

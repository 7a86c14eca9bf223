#pragma once
// A staff tool that changes a wallet by hand: a positive number typed in the field is earned, a negative one paid.
// It works only for the publisher's staff (OrvanerChecker); for anyone else it says so once and does nothing, so a
// copy left in a player's scene gives no free money.

#include <optional>
#include <string>

#include "backend/CURRENCY.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Orvane::Services::MetaGame::Money::Engine {

class WalletModifierComponent : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<WalletModifierComponent>& type);
    static constexpr const char* kNotStaff = "WalletModifierComponent is a staff tool: it changes nothing here";

    platform::Ref<platform::Text> CurrencyName;
    platform::Ref<platform::InputField> InputField;
    platform::Ref<platform::Button> AddButton;
    Shop::CURRENCY Currency = Shop::CURRENCY::COINS;

    // The typed amount, when the field holds a whole decimal number that fits 32 bits.
    static std::optional<int32_t> ReadAmount(const std::string& text);

protected:
    void OnStart() override;

private:
    void OnAdd();
};

}  // namespace Orvane::Services::MetaGame::Money::Engine

#pragma once
// An amount of one currency on screen: the amount text, the currency's name (shown only when asked) and its logo,
// coloured from the currency's setting or with a custom colour. The wallet display and the shop's purchase buttons
// fill the amount and call Init again when the currency changes.

#include <vector>

#include "backend/CURRENCY.h"
#include "metagame/shop/engine/CurrencySetting.h"
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Services::MetaGame::Money::Engine {

class AmountCurrencyComponent : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<AmountCurrencyComponent>& type);

    std::vector<CurrencySetting> CurrencySettings;
    bool ShowName = false;
    platform::Color CustomColor{1, 1, 1, 1};
    bool AmountUseCustomColor = false;
    bool NameUseCustomColor = false;
    bool LogoUseCustomColor = false;
    platform::Ref<platform::Text> CurrencyAmount;
    platform::Ref<platform::Text> CurrencyName;
    platform::Ref<platform::Image> CurrencyLogo;
    Shop::CURRENCY Currency = Shop::CURRENCY::COINS;

    // Applies the name's visibility, the logo and the colours for Currency.
    virtual void Init();
    // The first setting of that currency, or none.
    const CurrencySetting* GetCurrencySetting(Shop::CURRENCY currency) const;
    const CurrencySetting* GetActiveSettings() const { return GetCurrencySetting(Currency); }

protected:
    void OnStart() override { Init(); }
};

}  // namespace Orvane::Services::MetaGame::Money::Engine

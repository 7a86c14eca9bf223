/*
 * Styles an amount display from a list of per-currency settings. Init looks up the setting for
 * Currency, then colours the logo, the amount and the name, each from the setting or from the
 * shared custom colour according to its own flag. It runs at start and has to be called again
 * after Currency changes, since nothing here watches the field. The amount's text is left to the
 * caller.
 */
#include "metagame/shop/engine/AmountCurrencyComponent.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Money::Engine::AmountCurrencyComponent);

namespace Orvane::Services::MetaGame::Money::Engine {

void AmountCurrencyComponent::Reflect(platform::TypeBuilder<AmountCurrencyComponent>& type) {
    type.Field("CurrencySettings", &AmountCurrencyComponent::CurrencySettings)
        .Field("ShowName", &AmountCurrencyComponent::ShowName)
        .Field("CustomColor", &AmountCurrencyComponent::CustomColor)
        .Field("AmountUseCustomColor", &AmountCurrencyComponent::AmountUseCustomColor)
        .Field("NameUseCustomColor", &AmountCurrencyComponent::NameUseCustomColor)
        .Field("LogoUseCustomColor", &AmountCurrencyComponent::LogoUseCustomColor)
        .Field("CurrencyAmount", &AmountCurrencyComponent::CurrencyAmount)
        .Field("CurrencyName", &AmountCurrencyComponent::CurrencyName)
        .Field("CurrencyLogo", &AmountCurrencyComponent::CurrencyLogo)
        .Field("Currency", &AmountCurrencyComponent::Currency);
}

const CurrencySetting* AmountCurrencyComponent::GetCurrencySetting(Shop::CURRENCY currency) const {
    // With duplicate settings for a currency the first in the list wins. The pointer goes into
    // CurrencySettings, so it holds only until that list changes.
    for (const CurrencySetting& setting : CurrencySettings) {
        if (setting.Currency == currency) return &setting;
    }
    return nullptr;
}

void AmountCurrencyComponent::Init() {
    if (CurrencyName) CurrencyName->Object().SetActive(ShowName);
    const CurrencySetting* setting = GetActiveSettings();
    // A currency without a setting keeps the logo and colours it had; only the name's visibility
    // has been applied by then.
    if (!setting) return;
    const auto colour = [&](bool custom) { return custom ? CustomColor : setting->BaseColor; };
    if (CurrencyLogo) {
        CurrencyLogo->SetSprite(setting->Logo);
        CurrencyLogo->SetColor(colour(LogoUseCustomColor));
    }
    if (CurrencyAmount) CurrencyAmount->SetColor(colour(AmountUseCustomColor));
    if (CurrencyName) CurrencyName->SetColor(colour(NameUseCustomColor));
}

}  // namespace Orvane::Services::MetaGame::Money::Engine

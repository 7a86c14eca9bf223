/*
 * Exposes a currency's look to reflection as a struct rather than a component, since it lives by
 * value inside the settings list of an amount display.
 */
#include "metagame/shop/engine/CurrencySetting.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

SKYDASH_REGISTER_STRUCT(Orvane::Services::MetaGame::Money::Engine::CurrencySetting);

namespace Orvane::Services::MetaGame::Money::Engine {

void CurrencySetting::Reflect(platform::TypeBuilder<CurrencySetting>& type) {
    type.Field("Currency", &CurrencySetting::Currency)
        .Field("BaseColor", &CurrencySetting::BaseColor)
        .Field("Logo", &CurrencySetting::Logo);
}

}  // namespace Orvane::Services::MetaGame::Money::Engine

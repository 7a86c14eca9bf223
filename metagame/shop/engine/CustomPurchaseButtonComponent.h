#pragma once
// The shop page's purchase button: it shows the product's price in its currency through an amount display and
// takes the currency's colour.

#include "metagame/shop/engine/AmountCurrencyComponent.h"
#include "metagame/shop/engine/PurchaseButtonComponent.h"
#include "platform/scene/Ref.h"

namespace Orvane::Template::Shop {

class CustomPurchaseButtonComponent : public Services::MetaGame::Shop::PurchaseButtonComponent {
public:
    static void Reflect(platform::TypeBuilder<CustomPurchaseButtonComponent>& type);
    static constexpr const char* kNoProductView =
        "The ShopProduct Blueprint does not have a ShopProductComponent script attached";

    platform::Ref<Services::MetaGame::Money::Engine::AmountCurrencyComponent> AmountCurrencyComponent;

    void Init(platform::SceneObject& parent, Services::MetaGame::Shop::CURRENCY currency) override;
};

}  // namespace Orvane::Template::Shop

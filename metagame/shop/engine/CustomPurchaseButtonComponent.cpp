/*
 * Prepares a purchase button for one product and one currency. It finds the product through the
 * view on the parent object, then passes the currency and price to the amount display and tints
 * its own image to match.
 */
#include "metagame/shop/engine/CustomPurchaseButtonComponent.h"

#include <string>

#include "metagame/shop/engine/ShopProductComponent.h"
#include "metagame/shop/engine/ViewBuilding.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Shop::CustomPurchaseButtonComponent);

namespace Orvane::Template::Shop {

using Services::MetaGame::Shop::CURRENCY;
using Services::MetaGame::Shop::ShopProductComponent;

void CustomPurchaseButtonComponent::Reflect(platform::TypeBuilder<CustomPurchaseButtonComponent>& type) {
    type.Base<PurchaseButtonComponent>().Field("AmountCurrencyComponent",
                                               &CustomPurchaseButtonComponent::AmountCurrencyComponent);
}

void CustomPurchaseButtonComponent::Init(platform::SceneObject& parent, CURRENCY currency) {
    PurchaseButtonComponent::Init(parent, currency);
    auto* view = parent.GetComponent<ShopProductComponent>();
    // Checked before the amount display, so a parent without a product view throws even when the
    // button has no display to fill.
    if (!view) throw Services::MetaGame::Shop::Engine::SetUpError(kNoProductView);
    if (!AmountCurrencyComponent) return;
    auto& amount = *AmountCurrencyComponent;
    // Must come first: GetActiveSettings and the display's Init both look up the setting by this
    // field.
    amount.Currency = currency;
    if (const auto* setting = amount.GetActiveSettings()) {
        if (auto* image = Object().GetComponent<platform::Image>()) image->SetColor(setting->BaseColor);
    }
    if (amount.CurrencyAmount && view->Product)
        amount.CurrencyAmount->SetText(std::to_string(view->Product->GetPrice(currency)));
    // Applies the logo, colours and name visibility for the new currency; the price text set above
    // stays as it is.
    amount.Init();
}

}  // namespace Orvane::Template::Shop

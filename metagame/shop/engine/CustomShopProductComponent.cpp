/*
 * Fills a shop product view and builds its purchase buttons from the product's prices. Each button
 * is created from the blueprint and given this view's object as its parent, through which it finds
 * the product again. Init can be repeated, because the old buttons are cleared before new ones are
 * made.
 */
#include "metagame/shop/engine/CustomShopProductComponent.h"

#include "metagame/shop/engine/CustomPurchaseButtonComponent.h"
#include "metagame/shop/engine/ViewBuilding.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Shop::CustomShopProductComponent);

namespace Orvane::Template::Shop {

namespace Engine = Services::MetaGame::Shop::Engine;
using Services::MetaGame::Shop::ShopProductPtr;

void CustomShopProductComponent::Reflect(platform::TypeBuilder<CustomShopProductComponent>& type) {
    type.Base<ShopProductComponent>()
        .Field("ProductTitle", &CustomShopProductComponent::ProductTitle)
        .Field("ProductImage", &CustomShopProductComponent::ProductImage)
        .Field("PurchaseButtonBlueprint", &CustomShopProductComponent::PurchaseButtonBlueprint)
        .Field("PurchaseButtonsContainer", &CustomShopProductComponent::PurchaseButtonsContainer)
        .Field("ProductPlaceHolder", &CustomShopProductComponent::ProductPlaceHolder);
}

void CustomShopProductComponent::Init(const ShopProductPtr& product) {
    ShopProductComponent::Init(product);
    if (!product) return;
    if (ProductTitle) ProductTitle->SetText(product->ProductId);
    Engine::ShowIcon(*product, ProductImage, ProductPlaceHolder);
    // Comes before the blueprint check, so old buttons go even when no new ones can be built.
    Engine::ClearContainer(PurchaseButtonsContainer);
    if (PurchaseButtonBlueprint.IsEmpty() || !PurchaseButtonsContainer) return;
    for (const auto& [currency, price] : product->GetPrices().Prices) {
        // The test uses GetPrice, the same call the button uses for its text, not the price stored
        // in the map. A currency for which it returns 100 gets a button showing 100; one for which
        // it returns 0 gets none.
        if (product->GetPrice(currency) == 0) continue;
        Engine::InstantiateWith<CustomPurchaseButtonComponent>(PurchaseButtonBlueprint, PurchaseButtonsContainer,
                                                               kNoButton)
            .Init(Object(), currency);
    }
}

}  // namespace Orvane::Template::Shop

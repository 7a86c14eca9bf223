#include "metagame/shop/engine/ShopManager.h"

#include <stdexcept>

#include "metagame/shop/ShopSDK.h"
#include "metagame/shop/engine/ShopProductComponent.h"
#include "metagame/shop/engine/ShopShelfComponent.h"
#include "metagame/shop/engine/ViewBuilding.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Shop::ShopManager);

namespace Orvane::Services::MetaGame::Shop {

void ShopManager::Reflect(platform::TypeBuilder<ShopManager>& type) {
    type.Field("ProductsContainer", &ShopManager::ProductsContainer)
        .Field("DefaultShopProductBlueprint", &ShopManager::DefaultShopProductBlueprint);
}

void ShopManager::OnStart() {
    if (DefaultShopProductBlueprint.IsEmpty()) throw Engine::SetUpError(ShopShelfComponent::kNoBlueprint);
    Engine::ClearContainer(ProductsContainer);
    platform::Ref<ShopManager> self(this);
    ShopSDK::GetCatalogue(false, false, false)
        .Then([self](const ShopCataloguePtr& catalogue) {
            if (!self || !catalogue) return;
            for (const auto& [categoryId, category] : catalogue->Catalogue) {
                for (const auto& [productId, product] : category->Products) self->InitProduct(product);
            }
        })
        .Catch([](std::exception_ptr error) { Engine::LogFailure(error, Engine::FailureLog::Zorbel); });
}

void ShopManager::InitProduct(const ShopProductPtr& product) {
    Engine::InstantiateWith<ShopProductComponent>(DefaultShopProductBlueprint, ProductsContainer,
                                                  ShopShelfComponent::kNoProductView)
        .Init(product);
}

}  // namespace Orvane::Services::MetaGame::Shop

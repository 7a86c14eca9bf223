#include "metagame/shop/engine/ShopShelfComponent.h"

#include <stdexcept>

#include "metagame/shop/engine/ShopProductComponent.h"
#include "metagame/shop/engine/ViewBuilding.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Shop::ShopShelfComponent);

namespace Orvane::Services::MetaGame::Shop {

void ShopShelfComponent::Reflect(platform::TypeBuilder<ShopShelfComponent>& type) {
    type.Field("ProductsContainer", &ShopShelfComponent::ProductsContainer)
        .Field("ShopProductBlueprint", &ShopShelfComponent::ShopProductBlueprint);
}

void ShopShelfComponent::Init() {
    if (ShopProductBlueprint.IsEmpty()) throw Engine::SetUpError(kNoBlueprint);
    Engine::ClearContainer(ProductsContainer);
    platform::Ref<ShopShelfComponent> self(this);
    GetProducts()
        .Then([self](const std::vector<ShopProductPtr>& products) {
            if (!self) return;
            for (const ShopProductPtr& product : products) self->InitProduct(product);
        })
        .Catch([](std::exception_ptr error) { Engine::LogFailure(error, Engine::FailureLog::Zorbel); });
}

void ShopShelfComponent::InitProduct(const ShopProductPtr& product) {
    Engine::InstantiateWith<ShopProductComponent>(ShopProductBlueprint, ProductsContainer, kNoProductView)
        .Init(product);
}

}  // namespace Orvane::Services::MetaGame::Shop

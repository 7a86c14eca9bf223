#include "metagame/shop/engine/CustomShopShelvesComponent.h"

#include "metagame/shop/ShopController.h"
#include "metagame/shop/engine/CustomShopShelfComponent.h"
#include "metagame/shop/engine/ViewBuilding.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Shop::CustomShopShelvesComponent);

namespace Orvane::Template::Shop {

namespace Engine = Services::MetaGame::Shop::Engine;
using Services::MetaGame::Shop::ShopCataloguePtr;
using Services::MetaGame::Shop::ShopCategoryPtr;
using Services::MetaGame::Shop::ShopController;
using Services::MetaGame::Shop::ShopShelfComponent;

void CustomShopShelvesComponent::Reflect(platform::TypeBuilder<CustomShopShelvesComponent>& type) {
    type.Field("ShelvesContainer", &CustomShopShelvesComponent::ShelvesContainer)
        .Field("DefaultShopShelfBlueprint", &CustomShopShelvesComponent::DefaultShopShelfBlueprint);
}

void CustomShopShelvesComponent::OnStart() {
    if (DefaultShopShelfBlueprint.IsEmpty()) throw Engine::SetUpError(ShopShelfComponent::kNoBlueprint);
    Engine::ClearContainer(ShelvesContainer);
    platform::Ref<CustomShopShelvesComponent> self(this);
    ShopController::GetCatalogue(false)
        .Then([self](const ShopCataloguePtr& catalogue) {
            if (!self || !catalogue) return;
            for (const auto& [id, category] : catalogue->Catalogue) {
                if (category->Buyable) self->InitShelf(category);
            }
        })
        .Catch([](std::exception_ptr error) { Engine::LogFailure(error, Engine::FailureLog::Engine); });
}

void CustomShopShelvesComponent::InitShelf(const ShopCategoryPtr& category) {
    Engine::InstantiateWith<CustomShopShelfComponent>(DefaultShopShelfBlueprint, ShelvesContainer, kNoShelf)
        .Init(category->CategoryId.value_or(""));
}

}  // namespace Orvane::Template::Shop

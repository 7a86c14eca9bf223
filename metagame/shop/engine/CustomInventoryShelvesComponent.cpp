/*
 * Builds the inventory page from the shop catalogue and answers which product views belong to a
 * category. At start it empties the container, then loads the catalogue and adds a shelf for each
 * category that passes both the ValidCat list and the not-buyable test. A product view's tap comes
 * back here through ViewsOf and Refresh, which walk the live scene objects instead of a stored
 * list, so views created later are found as well.
 */
#include "metagame/shop/engine/CustomInventoryShelvesComponent.h"

#include <algorithm>

#include "metagame/shop/ShopController.h"
#include "metagame/shop/engine/CustomInventoryProductComponent.h"
#include "metagame/shop/engine/CustomInventoryShelfComponent.h"
#include "metagame/shop/engine/ViewBuilding.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/LayoutGroup.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Inventory::CustomInventoryShelvesComponent);

namespace Orvane::Template::Inventory {

namespace Engine = Services::MetaGame::Shop::Engine;
using Services::MetaGame::Shop::ShopCataloguePtr;
using Services::MetaGame::Shop::ShopCategoryPtr;
using Services::MetaGame::Shop::ShopController;
using Services::MetaGame::Shop::ShopShelfComponent;

void CustomInventoryShelvesComponent::Reflect(platform::TypeBuilder<CustomInventoryShelvesComponent>& type) {
    type.Field("ShelvesContainer", &CustomInventoryShelvesComponent::ShelvesContainer)
        .Field("DefaultInventoryShelfBlueprint", &CustomInventoryShelvesComponent::DefaultInventoryShelfBlueprint)
        .Field("ValidCat", &CustomInventoryShelvesComponent::ValidCat);
}

void CustomInventoryShelvesComponent::OnStart() {
    // A page without a shelf blueprint is a set-up mistake, so it throws here, before the
    // container is cleared or the catalogue requested.
    if (DefaultInventoryShelfBlueprint.IsEmpty()) throw Engine::SetUpError(ShopShelfComponent::kNoBlueprint);
    // Clearing happens here and not in InitCatalogue, which only adds shelves; calling that again
    // without clearing adds to the ones present.
    Engine::ClearContainer(ShelvesContainer);
    InitCatalogue(false).Catch(
        [](std::exception_ptr error) { Engine::LogFailure(error, Engine::FailureLog::EngineError); });
}

platform::Promise<void> CustomInventoryShelvesComponent::InitCatalogue(bool reset) {
    platform::Ref<CustomInventoryShelvesComponent> self(this);
    return ShopController::GetCatalogue(reset).Then([self](const ShopCataloguePtr& catalogue) {
        // The page may be destroyed while the catalogue loads.
        if (!self || !catalogue) return;
        // The catalogue sets the order of the shelves. ValidCat only filters: listing an id twice
        // gives no second shelf, and an id the catalogue lacks gives none.
        for (const auto& [id, category] : catalogue->Catalogue) {
            const auto& valid = self->ValidCat;
            if (std::find(valid.begin(), valid.end(), id) != valid.end()) self->InitShelf(category);
        }
    });
}

void CustomInventoryShelvesComponent::InitShelf(const ShopCategoryPtr& category) {
    if (category->Buyable) return;
    Engine::InstantiateWith<CustomInventoryShelfComponent>(DefaultInventoryShelfBlueprint, ShelvesContainer, kNoShelf)
        .Init(category->CategoryId.value_or(""));
    if (!ShelvesContainer) return;
    platform::Ref<CustomInventoryShelvesComponent> self(this);
    // Covers every product view in the container at this moment, those of earlier shelves
    // included. Views added afterwards find the page themselves in OnClick.
    for (auto* view : ShelvesContainer->GetComponentsInChildren<CustomInventoryProductComponent>(true))
        view->Master = self;
    if (auto* layout = ShelvesContainer->GetComponent<platform::LayoutGroup>()) layout->LayoutNow();
}

std::vector<CustomInventoryProductComponent*> CustomInventoryShelvesComponent::ViewsOf(
    const std::string& categoryId) const {
    std::vector<CustomInventoryProductComponent*> views;
    if (!ShelvesContainer) return views;
    for (auto* shelf : ShelvesContainer->GetComponentsInChildren<CustomInventoryShelfComponent>(true)) {
        // Matches on the shelf's own CategoryId, so a view counts by the shelf it sits under, not
        // by the product it shows.
        if (shelf->CategoryId != categoryId) continue;
        for (auto* view : shelf->Object().GetComponentsInChildren<CustomInventoryProductComponent>(true))
            views.push_back(view);
    }
    return views;
}

void CustomInventoryShelvesComponent::Refresh(const std::string& categoryId) {
    // Leaves no view of the category selected. A caller that may need the old selection, as
    // OnClick does, must record it first.
    for (CustomInventoryProductComponent* view : ViewsOf(categoryId)) {
        if (view->Selected) view->UnSelect();
    }
}

}  // namespace Orvane::Template::Inventory

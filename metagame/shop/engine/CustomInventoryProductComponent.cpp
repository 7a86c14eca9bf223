/*
 * Shows one inventory product and lets a tap equip it. The tap changes the selection at once,
 * before the activation is answered, and keeps a snapshot of the category's views so a refusal can
 * put them back. The page component, Master, supplies the views of the category and clears their
 * selection. The pending flag spans the whole request and is cleared on both outcomes.
 */
#include "metagame/shop/engine/CustomInventoryProductComponent.h"

#include <string>
#include <utility>
#include <vector>

#include "metagame/shop/ShopCategory.h"
#include "metagame/shop/ShopController.h"
#include "metagame/shop/engine/CustomInventoryShelvesComponent.h"
#include "metagame/shop/engine/ViewBuilding.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Inventory::CustomInventoryProductComponent);

namespace Orvane::Template::Inventory {

namespace Engine = Services::MetaGame::Shop::Engine;
using Services::MetaGame::Shop::ShopController;
using Services::MetaGame::Shop::ShopProductPtr;

void CustomInventoryProductComponent::Reflect(platform::TypeBuilder<CustomInventoryProductComponent>& type) {
    type.Base<ShopProductComponent>()
        .Field("ProductTitle", &CustomInventoryProductComponent::ProductTitle)
        .Field("ProductImage", &CustomInventoryProductComponent::ProductImage)
        .Field("ProductPlaceHolder", &CustomInventoryProductComponent::ProductPlaceHolder)
        .Field("Overlay", &CustomInventoryProductComponent::Overlay)
        .Field("SelectedOverlay", &CustomInventoryProductComponent::SelectedOverlay)
        .Field("Badge", &CustomInventoryProductComponent::Badge)
        .Field("Amount", &CustomInventoryProductComponent::Amount)
        .Field("Master", &CustomInventoryProductComponent::Master)
        .Field("Selected", &CustomInventoryProductComponent::Selected);
}

void CustomInventoryProductComponent::OnCreate() {
    platform::Button* button = Object().GetComponent<platform::Button>();
    if (!button) return;
    // The listener keeps a Ref and tests it, so a click that arrives after the view is gone does
    // nothing.
    platform::Ref<CustomInventoryProductComponent> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void CustomInventoryProductComponent::Init(const ShopProductPtr& product) {
    ShopProductComponent::Init(product);
    if (!product) return;
    if (product->Quantity > 0 && Overlay) Overlay->Object().SetActive(false);
    if (Amount) Amount->SetText(std::to_string(product->Quantity));
    // Only selects, never unselects: initialising with a product that is not activated leaves
    // Selected as it was.
    if (product->Activated) SetSelected();
    // The product holds its category weakly. If the category is gone the badge is not turned on,
    // even for an owned product.
    auto category = product->Category.lock();
    if (product->Quantity > 0 && category && category->MultiOwnership) ShowBadge();
    if (ProductTitle) ProductTitle->SetText(product->ProductId);
    Engine::ShowIcon(*product, ProductImage, ProductPlaceHolder);
}

void CustomInventoryProductComponent::SetSelected() {
    Selected = true;
    if (SelectedOverlay) SelectedOverlay->Object().SetActive(true);
}

void CustomInventoryProductComponent::UnSelect() {
    Selected = false;
    if (SelectedOverlay) SelectedOverlay->Object().SetActive(false);
}

void CustomInventoryProductComponent::ShowBadge() {
    if (Badge) Badge->SetActive(true);
}

void CustomInventoryProductComponent::OnClick() {
    // The pending check stops a second tap from taking a snapshot of the selection the first one
    // has just made, and from sending a second activation.
    if (!Product || Product->Quantity <= 0 || _clickPending) return;
    // The page sets Master on the views it finds while building a shelf; a view created after that
    // looks its page up through its parents on the first tap.
    if (!Master)
        Master = platform::Ref<CustomInventoryShelvesComponent>(
            Object().GetComponentInParent<CustomInventoryShelvesComponent>(true));
    _clickPending = true;
    // What the category showed before this tap, to be given back if the activation is refused.
    std::vector<std::pair<platform::Ref<CustomInventoryProductComponent>, bool>> before;
    // The snapshot has to come before Refresh, which clears the Selected flags it records.
    // Example: A is selected and B is tapped, so before holds A true and B false; Refresh
    // unselects A and B becomes selected. If the activation is refused, A is selected again and B
    // is unselected.
    if (Master) {
        for (CustomInventoryProductComponent* view : Master->ViewsOf(Product->CategoryId))
            before.emplace_back(platform::Ref<CustomInventoryProductComponent>(view), view->Selected);
        Master->Refresh(Product->CategoryId);
    } else {
        // Without a page only this view is recorded and restored, and no other view is unselected.
        before.emplace_back(platform::Ref<CustomInventoryProductComponent>(this), Selected);
    }
    SetSelected();
    platform::Ref<CustomInventoryProductComponent> self(this);
    ShopController::ActivateProduct(Product)
        .Then([self](const ShopProductPtr&) {
            // Success needs no change to the views, as the selection was already made at the tap.
            if (self) self->_clickPending = false;
        })
        .Catch([self, before = std::move(before)](std::exception_ptr error) {
            // This view may be gone while others of its category remain, so the restore below runs
            // whether or not self is still there.
            if (self) self->_clickPending = false;
            for (const auto& [view, selected] : before) {
                // Each view is tested on its own, because it may have been destroyed while the
                // request was running.
                if (!view) continue;
                if (selected) {
                    view->SetSelected();
                } else {
                    view->UnSelect();
                }
            }
            Engine::LogFailure(error, Engine::FailureLog::Zorbel);
        });
}

}  // namespace Orvane::Template::Inventory

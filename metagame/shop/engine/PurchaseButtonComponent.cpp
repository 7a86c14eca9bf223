#include "metagame/shop/engine/PurchaseButtonComponent.h"

#include <stdexcept>

#include "metagame/shop/ShopController.h"
#include "metagame/shop/engine/ShopProductComponent.h"
#include "metagame/shop/engine/ViewBuilding.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Shop::PurchaseButtonComponent);

namespace Orvane::Services::MetaGame::Shop {

void PurchaseButtonComponent::Reflect(platform::TypeBuilder<PurchaseButtonComponent>& type) {
    type.Field("Parent", &PurchaseButtonComponent::Parent).Field("Currency", &PurchaseButtonComponent::Currency);
}

void PurchaseButtonComponent::OnStart() {
    platform::Button* button = Object().GetComponent<platform::Button>();
    if (!button) return;
    platform::Ref<PurchaseButtonComponent> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClicked();
    });
}

void PurchaseButtonComponent::Init(platform::SceneObject& parent, CURRENCY currency) {
    Parent = platform::Ref<platform::SceneObject>(&parent);
    Currency = currency;
}

platform::Promise<ShopProductPtr> PurchaseButtonComponent::MakePurchase(int32_t quantity) {
    ShopProductComponent* view = Parent ? Parent->GetComponent<ShopProductComponent>() : nullptr;
    if (!view) throw Engine::SetUpError(kNoProductView);
    if (_pending) return *_pending;
    auto purchase = ShopController::Buy(view->Product, Currency, quantity);
    purchase.Catch([](std::exception_ptr error) { Engine::LogFailure(error, Engine::FailureLog::Zorbel); });
    if (purchase.IsPending()) {
        _pending = purchase;
        platform::Ref<PurchaseButtonComponent> self(this);
        purchase.Finally([self] {
            if (self) self->_pending.reset();
        });
    }
    return purchase;
}

}  // namespace Orvane::Services::MetaGame::Shop

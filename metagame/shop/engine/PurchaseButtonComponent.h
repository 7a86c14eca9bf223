#pragma once
// A button that buys the product of the view it sits in, one unit per click, in its currency. While its purchase
// is under way further clicks are ignored, so a quick double tap pays once.

#include <cstdint>
#include <optional>

#include "backend/CURRENCY.h"
#include "metagame/shop/ShopProduct.h"
#include "platform/async/Promise.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::Shop {

class PurchaseButtonComponent : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<PurchaseButtonComponent>& type);
    static constexpr const char* kNoProductView =
        "The ShopSelf Blueprint does not have a ShopProductComponent script attached";

    // The object that holds the product's view.
    platform::Ref<platform::SceneObject> Parent;
    CURRENCY Currency = CURRENCY::COINS;

    virtual void Init(platform::SceneObject& parent, CURRENCY currency);
    void OnClicked() { MakePurchase(1); }
    // Buys through the player's shop; a refusal is logged and changes nothing. While one purchase of this button is
    // pending, the same pending purchase is handed back and nothing more is bought.
    platform::Promise<ShopProductPtr> MakePurchase(int32_t quantity);
    bool IsPurchasePending() const { return _pending.has_value(); }

protected:
    // Listens to the button on its own object.
    void OnStart() override;

private:
    std::optional<platform::Promise<ShopProductPtr>> _pending;
};

}  // namespace Orvane::Services::MetaGame::Shop

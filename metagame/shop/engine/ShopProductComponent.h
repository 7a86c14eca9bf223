#pragma once
// The view of one catalogue product; shelves and purchase buttons find the product through it.

#include "metagame/shop/ShopProduct.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::Shop {

class ShopProductComponent : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ShopProductComponent>& type);

    // The catalogue's own record, so the view reads the product's current state.
    ShopProductPtr Product;

    virtual void Init(const ShopProductPtr& product) { Product = product; }
};

}  // namespace Orvane::Services::MetaGame::Shop

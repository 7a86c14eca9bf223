#pragma once
// A shelf: a container of product views made from one blueprint, for the products a subclass chooses. Init
// empties the container and fills it again in the order GetProducts gives.

#include <vector>

#include "metagame/shop/ShopProduct.h"
#include "platform/async/Promise.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::Shop {

class ShopShelfComponent : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ShopShelfComponent>& type);
    static constexpr const char* kNoBlueprint = "ShopProduct Blueprint was not defined";
    static constexpr const char* kNoProductView =
        "The ShopProduct Blueprint does not have a ShopProductComponent script attached";

    platform::Ref<platform::SceneObject> ProductsContainer;
    platform::TemplateRef ShopProductBlueprint;

    // Throws when the blueprint is not set; a failure of GetProducts is logged and leaves the shelf empty.
    void Init();
    void InitProduct(const ShopProductPtr& product);
    virtual platform::Promise<std::vector<ShopProductPtr>> GetProducts() = 0;
};

}  // namespace Orvane::Services::MetaGame::Shop

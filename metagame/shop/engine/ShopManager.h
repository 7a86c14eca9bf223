#pragma once
// The plainest shop page: one view of every product of every category, in the catalogue's order, made when the
// component starts.

#include "metagame/shop/ShopProduct.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::Shop {

class ShopManager : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ShopManager>& type);

    platform::Ref<platform::SceneObject> ProductsContainer;
    platform::TemplateRef DefaultShopProductBlueprint;

    void InitProduct(const ShopProductPtr& product);

protected:
    void OnStart() override;
};

}  // namespace Orvane::Services::MetaGame::Shop

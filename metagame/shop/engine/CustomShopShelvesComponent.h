#pragma once
// The shop page: one shelf for each buyable category of the player's catalogue, made when the component starts.

#include "metagame/shop/ShopCategory.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Template::Shop {

class CustomShopShelvesComponent : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<CustomShopShelvesComponent>& type);
    static constexpr const char* kNoShelf =
        "The ShopSelf Blueprint does not have a CustomShopShelfComponent script attached";

    platform::Ref<platform::SceneObject> ShelvesContainer;
    platform::TemplateRef DefaultShopShelfBlueprint;

    void InitShelf(const Services::MetaGame::Shop::ShopCategoryPtr& category);

protected:
    void OnStart() override;
};

}  // namespace Orvane::Template::Shop

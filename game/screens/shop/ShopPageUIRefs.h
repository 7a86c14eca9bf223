#pragma once
// The marker on a page template: where the page's cells go.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::Shop {

class ShopPageUIRefs : public platform::Component {
public:
    static void Reflect(platform::TypeBuilder<ShopPageUIRefs>& type);

    platform::Ref<platform::SceneObject> cellsHolder;
};

}  // namespace Orvane::Vorp::Shop

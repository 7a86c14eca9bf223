#pragma once
// A container template that wraps an item's 3D object in the shop's renderer: the item is made under its holder.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::Shop {

class Shop3DItemContainer : public platform::Component {
public:
    static void Reflect(platform::TypeBuilder<Shop3DItemContainer>& type);

    platform::Ref<platform::SceneObject> holder;
};

}  // namespace Orvane::Vorp::Shop

#pragma once
// A sample skin-shop item with one public field of each common type, shown as text through its public fields.

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "game/screens/shop/ShopItem.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Vorp::Shop {

class SubShopItemExample : public ShopItem {
public:
    static void Reflect(platform::TypeBuilder<SubShopItemExample>& type);

    // The class's short name, then each public field's text on a line of its own between braces.
    std::string ToString() const override;

    int32_t myInt = 0;
    float myFloat = 0;
    double myDouble = 0;
    int64_t myLong = 0;
    uint32_t myUInt = 0;
    std::string myString;
    bool myBool = false;
    platform::Ref<platform::SceneObject> myEngineObject;
    glm::vec3 vect3{0};
    glm::vec2 vect2{0};
};

}  // namespace Orvane::Vorp::Shop

#pragma once
// The shop's render record: one per shop item and status, its object optionally wrapped in a container object
// (which is then what the record moves, switches and destroys).

#include "game/screens/shop/RenderObjectData.h"
#include "game/screens/shop/ShopTypes.h"

class ShopSpecificRenderItem : public Orvane::Tools::UI::RenderObjectData {
public:
    Orvane::Vorp::Shop::ShopItemStatus status = Orvane::Vorp::Shop::ShopItemStatus::Locked;
    platform::Ref<platform::SceneObject> container;
    platform::TemplateRef containerBlueprint;

    platform::SceneObject* rootObject() const override {
        if (platform::SceneObject* held = LiveOrNull(container)) return held;
        return container ? nullptr : LiveOrNull(object3D);
    }
};

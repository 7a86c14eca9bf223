#pragma once
// The cross-promotion square of the menu: a view whose content the game shows on returning to the menu at the
// third stage. Reached through Instance, which is absent while the scene holds none.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CrossPromotionSquare : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<CrossPromotionSquare>& type);

    // The live square, or null.
    static CrossPromotionSquare* Instance() { return _instance.Get(); }

    // The square's content object.
    platform::Ref<platform::SceneObject> AllGO;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    inline static platform::Ref<CrossPromotionSquare> _instance;
};

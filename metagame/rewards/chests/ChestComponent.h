#pragma once
// The generic view of one chest of the slots, with the chest actions that the scene binds to its buttons. Views of
// their own derive from it (CustomChestComponent).

#include "core/extensions/EventMethodTarget.h"
#include "metagame/rewards/chests/UserChest.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::Chest::Engine {

class ChestComponent : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    ChestComponent();
    static void Reflect(platform::TypeBuilder<ChestComponent>& type);

    virtual void Init(const UserChestPtr& chest);
    virtual void ActivateChest();
    // Logs a refusal under the shop's tag.
    virtual void AccelerateChest();

    const UserChestPtr& UserChestShown() const { return _userChest; }

protected:
    UserChestPtr _userChest;
};

}  // namespace Orvane::Services::MetaGame::Chest::Engine

#pragma once
// The generic list of the player's chest slots: when it starts, one view made from the blueprint under the container
// for each chest of the slots, in slot order. It is built once and not rebuilt.

#include "metagame/rewards/chests/UserChest.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::Chest::Engine {

class ChestsContainerComponent : public platform::Behaviour {
public:
    static constexpr const char* kNoBlueprint = "Chest Blueprint was not defined";
    static constexpr const char* kNoComponent = "The Chest Blueprint does not have a ChestComponent script attached";

    static void Reflect(platform::TypeBuilder<ChestsContainerComponent>& type);

    // A view of the chest from the blueprint; throws kNoComponent when the blueprint holds no view.
    virtual void InitChest(const UserChestPtr& chest);

    platform::Ref<platform::SceneObject> ChestsContainer;
    platform::TemplateRef ChestBlueprint;  ///< holds the view component

protected:
    void OnStart() override;
    // The blueprint made active under the container.
    platform::SceneObject& MakeView();
};

}  // namespace Orvane::Services::MetaGame::Chest::Engine

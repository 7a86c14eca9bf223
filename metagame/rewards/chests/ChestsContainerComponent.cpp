/*
 * Builds one view per chest in the player's slots at start, each made from the blueprint and
 * handed its chest. OnStart walks the list, InitChest binds a view to a chest, and MakeView does
 * the instantiation for it.
 */
#include "metagame/rewards/chests/ChestsContainerComponent.h"

#include <stdexcept>

#include "metagame/rewards/chests/ChestComponent.h"
#include "metagame/rewards/chests/ChestControllerOffline.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::MetaGame::Chest::Engine {

void ChestsContainerComponent::Reflect(platform::TypeBuilder<ChestsContainerComponent>& type) {
    type.Field("ChestsContainer", &ChestsContainerComponent::ChestsContainer)
        .Field("ChestBlueprint", &ChestsContainerComponent::ChestBlueprint);
}

void ChestsContainerComponent::OnStart() {
    // Checked before the slots are read, so a missing blueprint is reported even when the player
    // has no chests.
    if (ChestBlueprint.IsEmpty()) throw std::runtime_error(kNoBlueprint);
    // A copy: a view that opens its chest takes it out of the slots while the list is walked.
    const auto chests = ChestControllerOffline::GetMine()->UserChests;
    // InitChest is virtual, so a derived list can bind another kind of view while keeping this
    // walk and its order.
    for (const auto& chest : chests) InitChest(chest);
}

platform::SceneObject& ChestsContainerComponent::MakeView() {
    platform::SceneObject& view = ChestBlueprint.Instantiate(ChestsContainer.Get());
    // Activated explicitly, so the blueprint itself can be kept inactive in the scene.
    view.SetActive(true);
    return view;
}

void ChestsContainerComponent::InitChest(const UserChestPtr& chest) {
    auto* component = MakeView().GetComponent<ChestComponent>();
    if (!component) throw std::runtime_error(kNoComponent);
    component->Init(chest);
}

}  // namespace Orvane::Services::MetaGame::Chest::Engine

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Chest::Engine::ChestsContainerComponent);

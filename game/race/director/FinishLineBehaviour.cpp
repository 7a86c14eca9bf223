/*
 * Turns trigger contacts into a single report to the director per runner and race, with
 * ListAllBehavoiour as the memory of who has been reported. PlayerController::Play clears that
 * list, which lets the same runners be reported again.
 */
#include "game/race/director/FinishLineBehaviour.h"

#include <algorithm>

#include "game/race/director/PlayerController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "platform/physics/Collider.h"

SKYDASH_REGISTER_COMPONENT(FinishLineBehaviour);

void FinishLineBehaviour::Reflect(platform::TypeBuilder<FinishLineBehaviour>& type) {
    type.Field("_playerController", &FinishLineBehaviour::_playerController)
        .Field("ListAllBehavoiour", &FinishLineBehaviour::ListAllBehavoiour);
}

void FinishLineBehaviour::OnTriggerEnter(platform::Collider& other) {
    auto* runner = other.Object().GetComponent<PlayerBehaviour>();
    if (!runner) return;
    // A runner can enter the trigger more than once; without this check a second contact would
    // start its finish again.
    const bool crossed = std::any_of(ListAllBehavoiour.begin(), ListAllBehavoiour.end(),
                                     [runner](const platform::Ref<PlayerBehaviour>& one) { return one == runner; });
    if (crossed) return;
    if (PlayerController* controller = Director()) controller->PassFinishLine(*runner);
    ListAllBehavoiour.emplace_back(runner);
}

PlayerController* FinishLineBehaviour::Director() {
    if (PlayerController* controller = _playerController.Get()) return controller;
    return _sceneDirector.Get();
}

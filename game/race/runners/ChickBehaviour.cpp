#include "game/race/runners/ChickBehaviour.h"

#include "platform/physics/Collider.h"

SKYDASH_REGISTER_COMPONENT(ChickBehaviour);

void ChickBehaviour::Reflect(platform::TypeBuilder<ChickBehaviour>& type) {
    type.Base<EnemyBehaviour>();
}

void ChickBehaviour::UpdatePlayer() {
    EnemyBehaviour::UpdatePlayer();
    CheckPosition();
}

void ChickBehaviour::OnTriggerEnter(platform::Collider& other) {
    EnemyBehaviour::OnTriggerEnter(other);
    platform::SceneObject& object = other.Object();
    if (object.Name() != "Eagle" && object.Name() != "Player") return;
    PlayerBehaviour* runner = object.GetComponent<PlayerBehaviour>();
    if (!runner) return;
    if (runner->IsEagle()) {
        GetCaught();
        return;
    }
    // Along the other runner's position minus its own, as the rule has always been; one step of continuous force,
    // so the push stays small.
    Bounce(runner->GetTransform().Position() - GetTransform().Position());
}

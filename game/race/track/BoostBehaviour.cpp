/*
 * Routes trigger and collision contacts into one method, which boosts the object touched if it
 * carries a PlayerBehaviour.
 */
#include "game/race/track/BoostBehaviour.h"

#include "game/race/runners/PlayerBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

SKYDASH_REGISTER_COMPONENT(BoostBehaviour);

void BoostBehaviour::OnTriggerEnter(platform::Collider& other) {
    BoostRunnerOf(&other.Object());
}

void BoostBehaviour::OnCollisionEnter(const platform::Collision& collision) {
    BoostRunnerOf(collision.object.Get());
}

void BoostBehaviour::BoostRunnerOf(platform::SceneObject* object) {
    // The collision's object is a reference that may be empty.
    if (!object) return;
    if (auto* runner = object->GetComponent<PlayerBehaviour>()) runner->AddBoost(_boostType, &Object());
}

/*
 * Reports a found egg to the game flow and removes it; without a flow or listeners it is just
 * removed.
 */
#include "game/race/track/EggBehaviour.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(EggBehaviour);

void EggBehaviour::OnTriggerEnter(platform::Collider& other) {
    // An egg already being destroyed is ignored, so two contacts cannot report it twice.
    if (!other.Object().CompareTag(kPlayerTag) || Object().IsDestroyPending()) return;
    if (TrackFlow* flow = _flow.Get()) {
        platform::Signal<>& found = flow->TriggerEggHandler();
        if (found.ListenerCount() > 0) found.Invoke(Name());
    }
    Object().Destroy();
}

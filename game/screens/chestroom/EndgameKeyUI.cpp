/*
 * Switches the objects of one end-screen key step on or off and passes a flag to the "unlock" bool
 * of its animator; references that are not set are skipped, so a partly wired step does what it
 * can.
 */
#include "game/screens/chestroom/EndgameKeyUI.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(EndgameKeyUI);

void EndgameKeyUI::Reflect(platform::TypeBuilder<EndgameKeyUI>& type) {
    type.Field("_objectsToActivate", &EndgameKeyUI::_objectsToActivate).Field("_animator", &EndgameKeyUI::_animator);
}

void EndgameKeyUI::SetState(bool unlocked) {
    for (const platform::Ref<platform::SceneObject>& object : _objectsToActivate) {
        if (platform::SceneObject* shown = object.Get()) shown->SetActive(unlocked);
    }
}

void EndgameKeyUI::ActivateAnim(bool flag) {
    if (platform::Animator* animator = _animator.Get()) animator->SetBool("unlock", flag);
}

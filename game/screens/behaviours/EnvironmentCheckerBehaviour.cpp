/*
 * Opens and closes a banner through two routines with opposite orders: showing waits and then sets
 * its trigger, closing sets its trigger and then waits before destroying the object.
 */
#include "game/screens/behaviours/EnvironmentCheckerBehaviour.h"

#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(EnvironmentCheckerBehaviour);

void EnvironmentCheckerBehaviour::Reflect(platform::TypeBuilder<EnvironmentCheckerBehaviour>& type) {
    type.Field("animator", &EnvironmentCheckerBehaviour::animator);
}

void EnvironmentCheckerBehaviour::ShowLater(platform::Ref<platform::Animator> shown) {
    StartRoutine(Show(std::move(shown)));
}

// The animator comes as an argument, so a behaviour whose own field is empty can still show the
// banner.
platform::Routine EnvironmentCheckerBehaviour::Show(platform::Ref<platform::Animator> shown) {
    co_await platform::WaitRealSeconds(kShowDelay);
    if (platform::Animator* banner = shown.Get()) banner->SetTrigger("Show");
}

void EnvironmentCheckerBehaviour::OnClose() {
    if (platform::Animator* banner = animator.Get()) banner->SetTrigger("Close");
    StartRoutine(DestroyLater());
}

platform::Routine EnvironmentCheckerBehaviour::DestroyLater() {
    co_await platform::WaitSeconds(kCloseDelay);
    Object().Destroy();
}

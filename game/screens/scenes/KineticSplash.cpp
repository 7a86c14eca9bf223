/*
 * Initializes the clock on creation, then has OnStart run a routine that waits and calls
 * ShowNextScene. That method is public, so the same step can also be taken without the wait.
 */
#include "game/screens/scenes/KineticSplash.h"

#include "game/race/economy/Clock.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneManager.h"

SKYDASH_REGISTER_COMPONENT(KineticSplash);

void KineticSplash::Reflect(platform::TypeBuilder<KineticSplash>& /*type*/) {}

void KineticSplash::OnCreate() {
    Clock::Init();
}

void KineticSplash::OnStart() {
    StartRoutine(ShowNextSceneLater());
}

platform::Routine KineticSplash::ShowNextSceneLater() {
    co_await platform::WaitSeconds(kShowSeconds);
    ShowNextScene();
}

void KineticSplash::ShowNextScene() {
    platform::SceneManager::Current().LoadScene(kNextScene);
}

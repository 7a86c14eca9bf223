/*
 * Starts the clock when the splash object is created, then waits for the animation's "SkipScene"
 * event to load the scene with the next build index.
 */
#include "game/screens/splash/OrvaneSplashscreen.h"

#include "game/race/economy/Clock.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Orvane::Vorp::SplashScreen {

SKYDASH_REGISTER_COMPONENT(OrvaneSplashscreen);

void OrvaneSplashscreen::Reflect(platform::TypeBuilder<OrvaneSplashscreen>& /*type*/) {}

OrvaneSplashscreen::OrvaneSplashscreen() {
    OnAnimationEvent("SkipScene", [this] { SkipScene(); });
}

void OrvaneSplashscreen::OnCreate() {
    Clock::Init();
}

void OrvaneSplashscreen::SkipScene() {
    platform::SceneManager& scenes = platform::SceneManager::Current();
    const int next = scenes.ActiveScene().BuildIndex() + 1;
    // From scene 0 the target is 1; if the build has no scene 1, the warning names index 0 and the
    // splash stays.
    if (!scenes.IsInBuild(next)) {
        platform::Log::Warning("OrvaneSplashscreen: no scene follows build index " + std::to_string(next - 1) +
                               "; staying here");
        return;
    }
    scenes.LoadSceneAsync(next);
}

}  // namespace Orvane::Vorp::SplashScreen

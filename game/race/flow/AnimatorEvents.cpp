/*
 * Binds two animation event names to controller calls at construction, so an event passes through
 * its handler to whichever controller Game() finds at that moment.
 */
#include "game/race/flow/AnimatorEvents.h"

#include "game/race/flow/GameController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(AnimatorEvents);

void AnimatorEvents::Reflect(platform::TypeBuilder<AnimatorEvents>& type) {
    type.Field("_gameController", &AnimatorEvents::_gameController);
}

AnimatorEvents::AnimatorEvents() {
    OnAnimationEvent("LaunchGame", [this] { LaunchGame(); });
    OnAnimationEvent("LaunchMenu", [this] { LaunchMenu(); });
}

GameController* AnimatorEvents::Game() const {
    // The editor reference wins. The fallback may be null too, so both handlers test the result.
    if (GameController* game = _gameController.Get()) return game;
    return GameController::Instance();
}

void AnimatorEvents::LaunchGame() {
    if (GameController* game = Game()) game->Play();
}

void AnimatorEvents::LaunchMenu() {
    if (GameController* game = Game()) game->ReturnToMenu(false);
}

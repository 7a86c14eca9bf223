/*
 * Switches the linked object on or off each time this component is enabled, by the current stage
 * alone: stage 3 hides it, stage 4 shows it, no game controller hides it.
 */
#include "game/race/daily/EnableDailyRaceShop.h"

#include "game/race/flow/GameController.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(EnableDailyRaceShop);

void EnableDailyRaceShop::Reflect(platform::TypeBuilder<EnableDailyRaceShop>& type) {
    type.Field("_dailyGo", &EnableDailyRaceShop::_dailyGo);
}

void EnableDailyRaceShop::OnEnable() {
    const GameController* game = GameController::Instance();
    if (platform::SceneObject* daily = _dailyGo.Get()) daily->SetActive(game && game->GetCurrentStage() > kAfterStage);
}

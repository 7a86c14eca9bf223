/*
 * Spawns one piece per call from a score that grows with every successful call.
 */
#include "devtools/samples/InfiniteLevelController.h"

#include "platform/reflect/Reflect.h"

void InfiniteLevelController::Reflect(platform::TypeBuilder<InfiniteLevelController>& type) {
    type.Base<LevelControllerBase>().Field("ScoreToSpawn", &InfiniteLevelController::ScoreToSpawn);
}

void InfiniteLevelController::GenerateLevel() {
    auto data = Orvane::Services::GameTools::LevelGenerator::MakePatternData({{"score", ScoreToSpawn}});
    SpawnAndReport(data.get());
    // Runs after the spawn, so an exception there leaves the score unchanged. From the default 0,
    // calls send 0, 10, 20.
    ScoreToSpawn += 10;
}

SKYDASH_REGISTER_COMPONENT(InfiniteLevelController);

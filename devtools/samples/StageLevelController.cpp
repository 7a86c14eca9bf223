/*
 * Builds a whole level over several frames in a routine, asking the stage chooser for the length
 * and then spawning one position after another.
 */
#include "devtools/samples/StageLevelController.h"

#include "devtools/levelgenerator/StageChooser.h"
#include "platform/reflect/Reflect.h"

using Orvane::Services::GameTools::LevelGenerator::MakePatternData;
using Orvane::Services::GameTools::LevelGenerator::StageChooser;

void StageLevelController::Reflect(platform::TypeBuilder<StageLevelController>& type) {
    type.Base<LevelControllerBase>().Field("LevelToSpawn", &StageLevelController::LevelToSpawn);
}

void StageLevelController::GenerateLevel() {
    StartRoutine(SpawnLevel(LevelToSpawn));
}

platform::Routine StageLevelController::SpawnLevel(int level) {
    // Without a generator or a StageChooser the length stays 0, so the loop ends without spawning.
    StageChooser* chooser = generator ? generator->GetChooser<StageChooser>() : nullptr;
    const int length = chooser ? chooser->GetLevelLength(level) : 0;
    for (int i = 0; i < length; ++i) {
        // A length of 3 spawns index 0 without waiting, then 1 and 2 after one frame each.
        if (i > 0) co_await platform::NextFrame{};
        auto data = MakePatternData({{"level", level}, {"index", i}});
        SpawnAndReport(data.get());
    }
}

SKYDASH_REGISTER_COMPONENT(StageLevelController);

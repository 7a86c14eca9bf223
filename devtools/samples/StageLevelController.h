#pragma once
// The stage sample's controller: GenerateLevel spawns every piece of level LevelToSpawn, the first at once and then
// one per rendered frame.

#include <cstdint>

#include "devtools/samples/LevelControllerBase.h"
#include "platform/routine/Routine.h"

class StageLevelController : public LevelControllerBase {
public:
    static void Reflect(platform::TypeBuilder<StageLevelController>& type);
    void GenerateLevel() override;

    int32_t LevelToSpawn = 0;

private:
    platform::Routine SpawnLevel(int level);
};

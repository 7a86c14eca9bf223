#pragma once
// The endless sample's controller: each GenerateLevel spawns one piece for ScoreToSpawn, then adds 10 to it.

#include <cstdint>

#include "devtools/samples/LevelControllerBase.h"

class InfiniteLevelController : public LevelControllerBase {
public:
    static void Reflect(platform::TypeBuilder<InfiniteLevelController>& type);
    void GenerateLevel() override;

    int32_t ScoreToSpawn = 0;
};

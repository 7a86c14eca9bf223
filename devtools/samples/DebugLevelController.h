#pragma once
// The debug sample's controller: each GenerateLevel spawns the debug chooser's next piece.

#include "devtools/samples/LevelControllerBase.h"

class DebugLevelController : public LevelControllerBase {
public:
    static void Reflect(platform::TypeBuilder<DebugLevelController>& type);
    void GenerateLevel() override;
};

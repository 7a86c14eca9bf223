#pragma once
// The level generator samples' piece: shown when spawned, destroyed when despawned.

#include "devtools/levelgenerator/PatternDescriptor.h"

class CustomPatternDescriptor : public Orvane::Services::GameTools::LevelGenerator::PatternDescriptor {
public:
    static void Reflect(platform::TypeBuilder<CustomPatternDescriptor>& type);

    void AfterSpawn() override;
    void BeforeDespawn() override;
};

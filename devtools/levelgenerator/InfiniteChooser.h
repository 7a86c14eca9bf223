#pragma once
// A chooser for endless levels: the scripted patterns first, in order, then a deck drawn by the weights of the first
// config whose score limit reaches the caller's "score" (the last config beyond them all), and a random piece of
// it. A config with a negative weight, or whose weights are all 0, is refused when the asset loads.

#include <vector>

#include "devtools/levelgenerator/LevelRecords.h"
#include "devtools/levelgenerator/PatternParts.h"

namespace Orvane::Services::GameTools::LevelGenerator {

class InfiniteChooser : public PatternChooser {
public:
    static void Reflect(platform::TypeBuilder<InfiniteChooser>& type);

    void Init(LevelGeneratorBehaviour& instance) override;
    std::optional<platform::TemplateRef> GetPattern(const PatternData* data) override;

    const std::vector<ProceduralInfiniteConfig>& GetProceduralConfigs() const { return ProceduralConfigs; }
    // Throws std::invalid_argument naming the entry for a negative weight or a config whose weights are all 0.
    void SetProceduralConfigs(std::vector<ProceduralInfiniteConfig> configs);

    std::vector<platform::TemplateRef> ScriptedPatterns;
    std::vector<ProceduralInfiniteConfig> ProceduralConfigs;
    int nbSpawned = 0;
};

}  // namespace Orvane::Services::GameTools::LevelGenerator

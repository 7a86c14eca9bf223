/*
 * Holds the weighted deck draw used by InfiniteChooser and registers the record types for
 * reflection.
 */
#include "devtools/levelgenerator/LevelRecords.h"

#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools::LevelGenerator {

// Example with weights 1, 0 and 3: the sum is 4, r = 1 gives the first deck, and r = 1.5 passes
// over the second (running sum still 1) and gives the third.
std::string ProceduralInfiniteConfig::RandomDeckName() const {
    if (Probabilities.empty()) return {};
    float sum = 0;
    for (const auto& weight : Probabilities) sum += weight.Weight;
    const float r = platform::Random::Range(0.0f, sum);
    float running = 0;
    for (const auto& weight : Probabilities) {
        running += weight.Weight;
        // A deck of weight 0 is never drawn, not even when r comes out as exactly 0.
        if (r <= running && weight.Weight > 0) return weight.DeckName;
    }
    // Reached when no entry qualifies, for instance when every weight is 0.
    return Probabilities.back().DeckName;
}

}  // namespace Orvane::Services::GameTools::LevelGenerator

using namespace Orvane::Services::GameTools::LevelGenerator;
SKYDASH_REGISTER_STRUCT(ProceduralInfiniteWeight);
SKYDASH_REGISTER_STRUCT(ProceduralInfiniteConfig);
SKYDASH_REGISTER_STRUCT(ScriptedStageLevel);
SKYDASH_REGISTER_STRUCT(ProceduralStagePattern);
SKYDASH_REGISTER_STRUCT(ProceduralStageLevel);
SKYDASH_REGISTER_STRUCT(DeckDescritption);

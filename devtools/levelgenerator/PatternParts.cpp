/*
 * Stores the generator in each part, which is how choosers reach the picker. An asset shared by
 * several generators keeps the one that initialised it last.
 */
#include "devtools/levelgenerator/PatternParts.h"

#include "devtools/levelgenerator/LevelGeneratorBehaviour.h"

namespace Orvane::Services::GameTools::LevelGenerator {

void PatternChooser::Init(LevelGeneratorBehaviour& instance) {
    levelGeneratorInstance = &instance;
}

void PatternPicker::Init(LevelGeneratorBehaviour& instance) {
    levelGeneratorInstance = &instance;
}

void PatternSpawner::Init(LevelGeneratorBehaviour& instance) {
    levelGeneratorInstance = &instance;
}

}  // namespace Orvane::Services::GameTools::LevelGenerator

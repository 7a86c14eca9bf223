#pragma once
// A chooser for trying pieces: always the one debug pattern, or the debug level's pieces in turn, cycling.

#include <vector>

#include "devtools/levelgenerator/PatternParts.h"
#include "platform/reflect/EnumNames.h"

namespace Orvane::Services::GameTools::LevelGenerator {

enum class DEBUG_MODE { PATTERN = 0, LEVEL = 1 };

class DebugChooser : public PatternChooser {
public:
    static void Reflect(platform::TypeBuilder<DebugChooser>& type);

    void Init(LevelGeneratorBehaviour& instance) override;
    std::optional<platform::TemplateRef> GetPattern(const PatternData* data) override;

    DEBUG_MODE DebugMode = DEBUG_MODE::PATTERN;
    platform::TemplateRef DebugPattern;
    std::vector<platform::TemplateRef> DebugLevel;
    int nbSpawned = 0;
};

}  // namespace Orvane::Services::GameTools::LevelGenerator

template <>
struct platform::EnumNames<Orvane::Services::GameTools::LevelGenerator::DEBUG_MODE> {
    using E = Orvane::Services::GameTools::LevelGenerator::DEBUG_MODE;
    static constexpr platform::EnumEntry<E> Entries[] = {{E::PATTERN, "PATTERN"}, {E::LEVEL, "LEVEL"}};
};

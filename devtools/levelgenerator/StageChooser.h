#pragma once
// A chooser for levels by number: the scripted levels give their pieces by position; beyond them the procedural
// level whose range holds the level draws each position's piece once, and the choice is saved in the data cache
// (CACHE_KEY: {"<level>": {"<position>": {"name": deck, "index": piece}}}), so that the level comes back the same on
// every run. A saved deck that no longer exists is dropped with a log line and drawn again. A level range that
// ends before it starts is refused when the asset loads.

#include <string_view>
#include <vector>

#include "devtools/levelgenerator/LevelRecords.h"
#include "devtools/levelgenerator/PatternParts.h"

namespace Orvane::Services::GameTools::LevelGenerator {

class StageChooser : public PatternChooser {
public:
    static constexpr std::string_view CACHE_KEY = "LEVEL_GENERATOR_STAGE_SAVED";

    static void Reflect(platform::TypeBuilder<StageChooser>& type);

    // Loads the saved choices (an empty object when there are none).
    void Init(LevelGeneratorBehaviour& instance) override;
    // The integers "level" and "index" (the position in the level).
    std::optional<platform::TemplateRef> GetPattern(const PatternData* data) override;
    // The number of pieces of the level.
    int GetLevelLength(int level) const;

    const std::vector<ProceduralStageLevel>& GetProceduralLevels() const { return ProceduralLevels; }
    // Throws std::invalid_argument naming the entry whose FromLevel is above its ToLevel.
    void SetProceduralLevels(std::vector<ProceduralStageLevel> levels);

    bool ResetCounterForProceduralLevels = false;
    std::vector<ScriptedStageLevel> ScriptedLevels;
    std::vector<ProceduralStageLevel> ProceduralLevels;
    PatternDataPtr savedPattern;

private:
    bool IsScripted(int level) const;
    const ProceduralStageLevel& ProceduralLevelFor(int level) const;
    std::optional<platform::TemplateRef> FromSaved(int level, int index);
    PatternPicker& Picker() const;
};

}  // namespace Orvane::Services::GameTools::LevelGenerator

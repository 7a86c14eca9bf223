/*
 * Chooses pieces by level and position instead of by a running count. Low levels come from the
 * scripted list; later ones are drawn from decks through the generator's picker, and each draw is
 * remembered in `savedPattern` and the data cache, so asking again for the same level and position
 * gives the same piece. Init must run first, because it loads the saved choices and stores the
 * generator that leads to the picker.
 */
#include "devtools/levelgenerator/StageChooser.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/data/DataCache.h"
#include "devtools/levelgenerator/LevelGeneratorBehaviour.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools::LevelGenerator {
namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Services::DevTools::Cache::DataCache;

// Below 0 counts as 0, beyond the end as the last.
size_t Clamp(int value, size_t count) {
    // `count` must be at least 1, or the upper bound would fall below the lower one; the callers
    // rule out empty lists first. With 4 entries, -2 gives 0 and 9 gives 3.
    return static_cast<size_t>(std::clamp(value, 0, static_cast<int>(count) - 1));
}

}  // namespace

void StageChooser::Reflect(platform::TypeBuilder<StageChooser>& type) {
    type.Base<PatternChooser>()
        .Field("ResetCounterForProceduralLevels", &StageChooser::ResetCounterForProceduralLevels)
        .Field("ScriptedLevels", &StageChooser::ScriptedLevels)
        .Property("ProceduralLevels", &StageChooser::GetProceduralLevels, &StageChooser::SetProceduralLevels);
}

// Checks every range before replacing the member, so a refused list changes nothing. Ranges may
// overlap or leave gaps; ProceduralLevelFor settles both.
void StageChooser::SetProceduralLevels(std::vector<ProceduralStageLevel> levels) {
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].FromLevel > levels[i].ToLevel) {
            throw std::invalid_argument(fmt::format("ProceduralLevels[{}] '{}': FromLevel {} is above ToLevel {}", i,
                                                    levels[i].LevelDescription, levels[i].FromLevel,
                                                    levels[i].ToLevel));
        }
    }
    ProceduralLevels = std::move(levels);
}

void StageChooser::Init(LevelGeneratorBehaviour& instance) {
    PatternChooser::Init(instance);
    // Choices are kept by level, then position, as in {"7": {"2": {"name": "Easy", "index": 4}}}.
    savedPattern = DataCache::GetJSONObject(std::string(CACHE_KEY));
    if (!savedPattern) savedPattern = JSONObject::Make();
}

PatternPicker& StageChooser::Picker() const {
    PatternPicker* picker = levelGeneratorInstance ? levelGeneratorInstance->GetPicker() : nullptr;
    if (!picker) throw std::logic_error(AssetLabel(*this, "StageChooser") + ": the generator has no picker");
    return *picker;
}

// Levels count from 0: with 5 scripted levels, 4 is scripted and 5 is procedural. Without
// procedural levels every level counts as scripted, and the last scripted one repeats.
bool StageChooser::IsScripted(int level) const {
    return level < static_cast<int>(ScriptedLevels.size()) || ProceduralLevels.empty();
}

// Call only when IsScripted is false, which guarantees a non-empty list. The first matching range
// wins, and a level outside all ranges gets the last entry.
const ProceduralStageLevel& StageChooser::ProceduralLevelFor(int level) const {
    // With 5 scripted levels and the reset on, level 7 is looked up as 2. Only this lookup is
    // shifted; saved choices stay under the level the caller gave.
    if (ResetCounterForProceduralLevels) level -= static_cast<int>(ScriptedLevels.size());
    auto found = std::find_if(ProceduralLevels.begin(), ProceduralLevels.end(),
                              [level](const ProceduralStageLevel& l) { return l.isInThisRange(level); });
    return found == ProceduralLevels.end() ? ProceduralLevels.back() : *found;
}

// Uses the same level selection as GetPattern, so the length matches the pieces served; 0 when
// there are no levels at all.
int StageChooser::GetLevelLength(int level) const {
    if (!IsScripted(level)) return static_cast<int>(ProceduralLevelFor(level).Patterns.size());
    if (ScriptedLevels.empty()) return 0;
    return static_cast<int>(ScriptedLevels[Clamp(level, ScriptedLevels.size())].Patterns.size());
}

// Replays an earlier draw through the picker. An empty result means nothing usable was saved, and
// GetPattern then draws anew.
std::optional<platform::TemplateRef> StageChooser::FromSaved(int level, int index) {
    if (!savedPattern) savedPattern = JSONObject::Make();
    const std::string levelKey = std::to_string(level);
    auto levelChoices = savedPattern->GetNode(levelKey);
    if (!levelChoices || !levelChoices->IsObject()) return std::nullopt;
    auto choice = levelChoices->GetNode(std::to_string(index));
    if (!choice || !choice->IsObject()) return std::nullopt;
    auto request = MakePatternData({{"index", (*choice)["index"].AsInt()}});
    request->Set("name", JSONNode::FromObject((*choice)["name"].Value()));
    try {
        // A missing picker throws std::logic_error, which the handler below does not catch, so a
        // wrongly set up generator still fails loudly.
        return Picker().GetPattern(request.get());
    } catch (const std::runtime_error& e) {
        // A deck renamed or removed since the choice was saved: drawing again beats failing on every run.
        platform::Log::Warningf("{}: the saved choice '{}' of level {} position {} is dropped ({}); drawn again",
                                AssetLabel(*this, "StageChooser"), (*choice)["name"].Value(), level, index, e.what());
        // Drops only this position; the other choices of the level stay. The cache is written
        // later, by GetPattern after a successful new draw.
        levelChoices->Remove(std::to_string(index));
        return std::nullopt;
    }
}

std::optional<platform::TemplateRef> StageChooser::GetPattern(const PatternData* data) {
    const int level = DataInt(data, "level");
    const int index = DataInt(data, "index");
    if (IsScripted(level)) {
        if (ScriptedLevels.empty()) {
            LogEmptyList(AssetLabel(*this, "StageChooser"), "ScriptedLevels and ProceduralLevels");
            return std::nullopt;
        }
        const size_t levelAt = Clamp(level, ScriptedLevels.size());
        const auto& patterns = ScriptedLevels[levelAt].Patterns;
        if (patterns.empty()) {
            LogEmptyList(AssetLabel(*this, "StageChooser"), fmt::format("ScriptedLevels[{}].Patterns", levelAt));
            return std::nullopt;
        }
        // Scripted pieces are fixed by the asset, so they return without touching the saved
        // choices.
        return patterns[Clamp(index, patterns.size())];
    }
    // Must come before the draw; otherwise a random entry could change each time the same position
    // is requested.
    if (auto saved = FromSaved(level, index)) return saved;

    const ProceduralStageLevel& procedural = ProceduralLevelFor(level);
    if (procedural.Patterns.empty()) {
        LogEmptyList(AssetLabel(*this, "StageChooser"),
                     fmt::format("ProceduralLevels[{}].Patterns", &procedural - ProceduralLevels.data()));
        return std::nullopt;
    }
    const ProceduralStagePattern& entry = procedural.Patterns[Clamp(index, procedural.Patterns.size())];
    auto request = MakePatternData();
    request->Set("name", JSONNode::FromObject(entry.DeckName));
    // Leaving the index out is what asks DeckPicker for a random piece.
    if (!entry.isRandom) request->Set("index", JSONNode::FromObject(entry.index));
    auto output = MakePatternData();
    std::optional<platform::TemplateRef> pattern = Picker().GetPattern(request.get(), *output);
    // A failed draw is not saved, so the next request tries again.
    if (!pattern) return std::nullopt;

    const std::string levelKey = std::to_string(level);
    // `savedPattern` is set at this point, since FromSaved creates it when it is missing.
    auto levelChoices = savedPattern->GetNode(levelKey);
    if (!levelChoices || !levelChoices->IsObject()) {
        levelChoices = JSONObject::Make();
        savedPattern->Set(levelKey, levelChoices);
    }
    auto choice = JSONObject::Make();
    // Taken from the picker's output rather than the request, so a "RANDOM" or comma-joined entry
    // is saved as one definite deck and place.
    choice->Set("name", output->GetNode("name"));
    choice->Set("index", output->GetNode("index"));
    // Saved under the position asked for, not the clamped one, because FromSaved looks it up by
    // that same number.
    levelChoices->Set(std::to_string(index), choice);
    // The whole object is written after each new draw, with the choices of all levels in it.
    DataCache::CacheJSONObject(std::string(CACHE_KEY), savedPattern, -1);
    return pattern;
}

}  // namespace Orvane::Services::GameTools::LevelGenerator

SKYDASH_REGISTER_ASSET(Orvane::Services::GameTools::LevelGenerator::StageChooser);

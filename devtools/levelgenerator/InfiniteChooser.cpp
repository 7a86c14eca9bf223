/*
 * Chooses pieces for a run without an end: `nbSpawned` walks the scripted list first, then the
 * caller's score selects a config, the config draws a deck name, and the generator's picker draws
 * a piece from that deck. Init must have run before the procedural part, since the picker is
 * reached through the generator stored there.
 */
#include "devtools/levelgenerator/InfiniteChooser.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "devtools/levelgenerator/LevelGeneratorBehaviour.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools::LevelGenerator {

void InfiniteChooser::Reflect(platform::TypeBuilder<InfiniteChooser>& type) {
    type.Base<PatternChooser>()
        .Field("ScriptedPatterns", &InfiniteChooser::ScriptedPatterns)
        .Property("ProceduralConfigs", &InfiniteChooser::GetProceduralConfigs, &InfiniteChooser::SetProceduralConfigs)
        .Field("nbSpawned", &InfiniteChooser::nbSpawned);
}

// All configs are checked before the member is replaced, so a refused list leaves the previous one
// in place. A config with no decks at all passes here and is reported by GetPattern when its score
// range comes up.
void InfiniteChooser::SetProceduralConfigs(std::vector<ProceduralInfiniteConfig> configs) {
    for (size_t i = 0; i < configs.size(); ++i) {
        const ProceduralInfiniteConfig& config = configs[i];
        float sum = 0;
        for (const ProceduralInfiniteWeight& weight : config.Probabilities) {
            if (weight.Weight < 0) {
                throw std::invalid_argument(
                    fmt::format("ProceduralConfigs[{}] '{}': the weight of '{}' is negative ({})", i,
                                config.Description, weight.DeckName, weight.Weight));
            }
            sum += weight.Weight;
        }
        // Nothing could be drawn: the first deck would come every time.
        if (!config.Probabilities.empty() && sum == 0) {
            throw std::invalid_argument(
                fmt::format("ProceduralConfigs[{}] '{}': every weight is 0", i, config.Description));
        }
    }
    ProceduralConfigs = std::move(configs);
}

void InfiniteChooser::Init(LevelGeneratorBehaviour& instance) {
    PatternChooser::Init(instance);
    // Each initialisation plays the scripted opening again.
    nbSpawned = 0;
}

std::optional<platform::TemplateRef> InfiniteChooser::GetPattern(const PatternData* data) {
    // Without procedural configs the scripted branch serves the whole run, which also guarantees
    // that the code below it has at least one config.
    if (static_cast<size_t>(nbSpawned) < ScriptedPatterns.size() || ProceduralConfigs.empty()) {
        if (ScriptedPatterns.empty()) {
            LogEmptyList(AssetLabel(*this, "InfiniteChooser"), "ScriptedPatterns and ProceduralConfigs");
            return std::nullopt;
        }
        // Past the end the last scripted piece repeats: with 3 pieces, counts 2, 3 and 4 all give
        // place 2.
        const size_t at = std::min(static_cast<size_t>(nbSpawned), ScriptedPatterns.size() - 1);
        // Counted only in this branch, so once the procedural part begins the count stays at the
        // length of the scripted list.
        ++nbSpawned;
        return ScriptedPatterns[at];
    }
    const int score = DataInt(data, "score");
    // List order decides, so limits should rise: with limits 10 and 50, score 10 takes the first
    // config, 11 the second, and 60 falls through to the last. A request without a score counts as
    // 0.
    auto config = std::find_if(ProceduralConfigs.begin(), ProceduralConfigs.end(),
                               [score](const ProceduralInfiniteConfig& c) { return c.UntilScore >= score; });
    if (config == ProceduralConfigs.end()) config = ProceduralConfigs.end() - 1;
    if (config->Probabilities.empty()) {
        LogEmptyList(AssetLabel(*this, "InfiniteChooser"),
                     fmt::format("ProceduralConfigs[{}].Probabilities", config - ProceduralConfigs.begin()));
        return std::nullopt;
    }
    PatternPicker* picker = levelGeneratorInstance ? levelGeneratorInstance->GetPicker() : nullptr;
    if (!picker) throw std::logic_error(AssetLabel(*this, "InfiniteChooser") + ": the generator has no picker");
    auto request = MakePatternData();
    // No index is set, which makes DeckPicker draw a random piece of the deck.
    request->Set("name", Orvane::Libs::JSON::JSONNode::FromObject(config->RandomDeckName()));
    return picker->GetPattern(request.get());
}

}  // namespace Orvane::Services::GameTools::LevelGenerator

SKYDASH_REGISTER_ASSET(Orvane::Services::GameTools::LevelGenerator::InfiniteChooser);

#pragma once
// The records the choosers and the picker are set up with in their configuration assets.

#include <string>
#include <vector>

#include "platform/reflect/TemplateRef.h"
#include "platform/reflect/TypeBuilder.h"

namespace Orvane::Services::GameTools::LevelGenerator {

// One deck an infinite level may draw, with its weight among the config's others.
struct ProceduralInfiniteWeight {
    static void Reflect(platform::TypeBuilder<ProceduralInfiniteWeight>& type) {
        type.Field("DeckName", &ProceduralInfiniteWeight::DeckName).Field("Weight", &ProceduralInfiniteWeight::Weight);
    }
    std::string DeckName;
    float Weight = 0;
};

// The decks an infinite level draws from up to a score.
struct ProceduralInfiniteConfig {
    static void Reflect(platform::TypeBuilder<ProceduralInfiniteConfig>& type) {
        type.Field("Description", &ProceduralInfiniteConfig::Description)
            .Field("UntilScore", &ProceduralInfiniteConfig::UntilScore)
            .Field("Probabilities", &ProceduralInfiniteConfig::Probabilities);
    }

    // r drawn between 0 and the sum of the weights, both included; the first entry at which the running sum
    // reaches r gives the name (a weight of 0 never does), else the last. Empty text for an empty list.
    std::string RandomDeckName() const;

    std::string Description;
    int32_t UntilScore = 0;  ///< the highest score this config serves
    std::vector<ProceduralInfiniteWeight> Probabilities;
};

// A level whose pieces are given one by one.
struct ScriptedStageLevel {
    static void Reflect(platform::TypeBuilder<ScriptedStageLevel>& type) {
        type.Field("LevelDescription", &ScriptedStageLevel::LevelDescription)
            .Field("Patterns", &ScriptedStageLevel::Patterns);
    }
    std::string LevelDescription;
    std::vector<platform::TemplateRef> Patterns;  ///< in level order
};

// One position of a procedural level: a deck (several joined by commas, or "RANDOM"), and the piece in it.
struct ProceduralStagePattern {
    static void Reflect(platform::TypeBuilder<ProceduralStagePattern>& type) {
        type.Field("DeckName", &ProceduralStagePattern::DeckName)
            .Field("isRandom", &ProceduralStagePattern::isRandom)
            .Field("index", &ProceduralStagePattern::index);
    }
    std::string DeckName;
    bool isRandom = false;  ///< a random piece of the deck; else the one at `index`
    int32_t index = 0;
};

// The positions of the levels FromLevel to ToLevel, both included.
struct ProceduralStageLevel {
    static void Reflect(platform::TypeBuilder<ProceduralStageLevel>& type) {
        type.Field("LevelDescription", &ProceduralStageLevel::LevelDescription)
            .Field("FromLevel", &ProceduralStageLevel::FromLevel)
            .Field("ToLevel", &ProceduralStageLevel::ToLevel)
            .Field("Patterns", &ProceduralStageLevel::Patterns);
    }
    bool isInThisRange(int level) const { return FromLevel <= level && level <= ToLevel; }

    std::string LevelDescription;
    int32_t FromLevel = 0;
    int32_t ToLevel = 0;
    std::vector<ProceduralStagePattern> Patterns;
};

// A named deck of piece templates.
struct DeckDescritption {
    static void Reflect(platform::TypeBuilder<DeckDescritption>& type) {
        type.Field("Name", &DeckDescritption::Name).Field("Patterns", &DeckDescritption::Patterns);
    }
    std::string Name;
    std::vector<platform::TemplateRef> Patterns;
};

}  // namespace Orvane::Services::GameTools::LevelGenerator

/*
 * Serves pieces for trying out a level: one fixed piece, or a list walked in a circle with
 * `nbSpawned` as the position. The request data is ignored, and neither mode goes through the
 * picker.
 */
#include "devtools/levelgenerator/DebugChooser.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools::LevelGenerator {

void DebugChooser::Reflect(platform::TypeBuilder<DebugChooser>& type) {
    type.Base<PatternChooser>()
        .Field("DebugMode", &DebugChooser::DebugMode)
        .Field("DebugPattern", &DebugChooser::DebugPattern)
        .Field("DebugLevel", &DebugChooser::DebugLevel)
        .Field("nbSpawned", &DebugChooser::nbSpawned);
}

void DebugChooser::Init(LevelGeneratorBehaviour& instance) {
    PatternChooser::Init(instance);
    // A generator that initialises this asset starts the cycle from the first piece again.
    nbSpawned = 0;
}

std::optional<platform::TemplateRef> DebugChooser::GetPattern(const PatternData* /*data*/) {
    if (DebugMode == DEBUG_MODE::PATTERN) {
        if (DebugPattern.IsEmpty()) {
            LogEmptyList(AssetLabel(*this, "DebugChooser"), "DebugPattern");
            return std::nullopt;
        }
        return DebugPattern;
    }
    if (DebugLevel.empty()) {
        LogEmptyList(AssetLabel(*this, "DebugChooser"), "DebugLevel");
        return std::nullopt;
    }
    // The counter moves only in level mode: with 3 pieces, counts 0, 1, 2, 3 give places 0, 1, 2,
    // 0.
    return DebugLevel[static_cast<size_t>(nbSpawned++) % DebugLevel.size()];
}

}  // namespace Orvane::Services::GameTools::LevelGenerator

SKYDASH_REGISTER_ASSET(Orvane::Services::GameTools::LevelGenerator::DebugChooser);

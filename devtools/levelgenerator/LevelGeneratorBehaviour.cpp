/*
 * Connects the three parts at run time: Init gives each one that is set a way back to this
 * component, and Spawn passes the caller's data to the chooser and the resulting template to the
 * spawner.
 */
#include "devtools/levelgenerator/LevelGeneratorBehaviour.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools::LevelGenerator {

void LevelGeneratorBehaviour::Reflect(platform::TypeBuilder<LevelGeneratorBehaviour>& type) {
    type.Field("PatternPicker", &LevelGeneratorBehaviour::PatternPicker)
        .Field("PatternChooser", &LevelGeneratorBehaviour::PatternChooser)
        .Field("PatternSpawner", &LevelGeneratorBehaviour::PatternSpawner);
}

void LevelGeneratorBehaviour::Init() {
    if (PatternPicker) PatternPicker->Init(*this);
    if (PatternSpawner) PatternSpawner->Init(*this);
    if (PatternChooser) PatternChooser->Init(*this);
}

PatternDescriptor* LevelGeneratorBehaviour::Spawn(const PatternData* data) {
    // The picker is not required here: a chooser that needs one checks for it itself, and
    // DebugChooser works without.
    if (!PatternChooser || !PatternSpawner) throw std::logic_error(Object().Name() + ": the generator lacks its parts");
    std::optional<platform::TemplateRef> pattern = PatternChooser->GetPattern(data);
    if (!pattern || pattern->IsEmpty()) return nullptr;
    return PatternSpawner->SpawnPattern(*pattern);
}

}  // namespace Orvane::Services::GameTools::LevelGenerator

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::LevelGenerator::LevelGeneratorBehaviour);

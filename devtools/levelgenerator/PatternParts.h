#pragma once
// The three exchangeable parts of the level generator, each a configuration asset (content/resources/...) that a
// scene assigns to its LevelGeneratorBehaviour: the chooser decides which piece comes next from the caller's data,
// the picker turns a deck name and an optional index into a piece template, and the spawner instantiates the
// template where the previous piece ends and keeps the spawned pieces.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devtools/levelgenerator/PatternData.h"
#include "devtools/levelgenerator/PatternDescriptor.h"
#include "platform/reflect/SettingsAsset.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Ref.h"

namespace Orvane::Services::GameTools::LevelGenerator {

class LevelGeneratorBehaviour;

// What the three parts share: the resource path a scene named them by, so that files can write it back.
class GeneratorPart : public platform::SettingsAsset {
public:
    const std::string& AssetPath() const { return _assetPath; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }

private:
    std::string _assetPath;
};

class PatternChooser : public GeneratorPart {
public:
    static void Reflect(platform::TypeBuilder<PatternChooser>& /*type*/) {}

    virtual void Init(LevelGeneratorBehaviour& instance);
    // None when there is no piece to give.
    virtual std::optional<platform::TemplateRef> GetPattern(const PatternData* data) = 0;

    platform::Ref<LevelGeneratorBehaviour> levelGeneratorInstance;
};

class PatternPicker : public GeneratorPart {
public:
    static void Reflect(platform::TypeBuilder<PatternPicker>& /*type*/) {}

    void Init(LevelGeneratorBehaviour& instance);
    // Also fills `output` with what was chosen.
    virtual std::optional<platform::TemplateRef> GetPattern(const PatternData* data, PatternData& output) = 0;
    virtual std::optional<platform::TemplateRef> GetPattern(const PatternData* data) = 0;

    platform::Ref<LevelGeneratorBehaviour> levelGeneratorInstance;
};

class PatternSpawner : public GeneratorPart {
public:
    static void Reflect(platform::TypeBuilder<PatternSpawner>& /*type*/) {}

    void Init(LevelGeneratorBehaviour& instance);
    // The spawned piece.
    virtual PatternDescriptor* SpawnPattern(const platform::TemplateRef& pattern) = 0;
    virtual void DespawnAll() = 0;
    // The pieces spawned and not yet despawned (those destroyed meanwhile read empty).
    std::vector<platform::Ref<PatternDescriptor>> GetCurrentPatterns() const {
        std::lock_guard lock(_listMutex);
        return currentPatternList;
    }

    std::vector<platform::Ref<PatternDescriptor>> currentPatternList;
    platform::Ref<LevelGeneratorBehaviour> levelGeneratorInstance;

protected:
    mutable std::mutex _listMutex;
};

}  // namespace Orvane::Services::GameTools::LevelGenerator

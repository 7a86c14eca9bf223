#pragma once
// The scene component of the level generator: it holds the chooser, the picker and the spawner (configuration
// assets set in the scene), hands itself to each when it is created, and spawns the next piece on request. The typed
// getters give a part as the kind asked for: none when unset, std::bad_cast when the part is of another kind.

#include <memory>
#include <typeinfo>

#include "devtools/levelgenerator/PartField.h"
#include "devtools/levelgenerator/PatternParts.h"
#include "platform/scene/Behaviour.h"

namespace Orvane::Services::GameTools::LevelGenerator {

class LevelGeneratorBehaviour : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<LevelGeneratorBehaviour>& type);

    std::shared_ptr<LevelGenerator::PatternPicker> PatternPicker;
    std::shared_ptr<LevelGenerator::PatternChooser> PatternChooser;
    std::shared_ptr<LevelGenerator::PatternSpawner> PatternSpawner;

    LevelGenerator::PatternPicker* GetPicker() const { return PatternPicker.get(); }
    LevelGenerator::PatternChooser* GetChooser() const { return PatternChooser.get(); }
    LevelGenerator::PatternSpawner* GetSpawner() const { return PatternSpawner.get(); }
    template <class T>
    T* GetPicker() const {
        return As<T>(PatternPicker.get());
    }
    template <class T>
    T* GetChooser() const {
        return As<T>(PatternChooser.get());
    }
    template <class T>
    T* GetSpawner() const {
        return As<T>(PatternSpawner.get());
    }

    // The chooser's next piece, spawned; null when the chooser gives none.
    PatternDescriptor* Spawn(const PatternData* data = nullptr);

    void Init();

protected:
    void OnCreate() override { Init(); }

private:
    template <class T, class Part>
    static T* As(Part* part) {
        if (!part) return nullptr;
        return &dynamic_cast<T&>(*part);
    }
};

}  // namespace Orvane::Services::GameTools::LevelGenerator

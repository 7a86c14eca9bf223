#pragma once
// What the level generator's three sample controllers share: the generator and where its first piece starts,
// set as the spawner's previous end when the controller is created and after every DespawnAll, the buttons'
// methods, and a log line for each piece spawned so that a run shows what was built.

#include "core/extensions/EventMethodTarget.h"
#include "devtools/levelgenerator/LevelGeneratorBehaviour.h"
#include "platform/scene/Behaviour.h"

class LevelControllerBase : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static void Reflect(platform::TypeBuilder<LevelControllerBase>& type);

    LevelControllerBase();

    virtual void GenerateLevel() = 0;
    void DespawnAll();

    platform::Ref<Orvane::Services::GameTools::LevelGenerator::LevelGeneratorBehaviour> generator;
    platform::Ref<platform::SceneObject> beginTransform;

protected:
    void OnCreate() override;
    // Spawns with the data and logs "spawned <piece> at (x, y, z)".
    void SpawnAndReport(const Orvane::Services::GameTools::LevelGenerator::PatternData* data);

private:
    void ResetPreviousEnd();
};

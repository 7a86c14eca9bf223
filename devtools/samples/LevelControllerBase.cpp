/*
 * Keeps a chain of level pieces starting from a fixed place. Creation and each despawn hand the
 * begin transform to the spawner, and derived controllers build pieces through the shared
 * spawn-and-log step.
 */
#include "devtools/samples/LevelControllerBase.h"

#include <fmt/format.h>

#include "devtools/levelgenerator/ClassicSpawner.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

using Orvane::Services::GameTools::LevelGenerator::ClassicSpawner;

void LevelControllerBase::Reflect(platform::TypeBuilder<LevelControllerBase>& type) {
    type.Field("generator", &LevelControllerBase::generator)
        .Field("beginTransform", &LevelControllerBase::beginTransform);
}

LevelControllerBase::LevelControllerBase() {
    OnEventMethod("GenerateLevel", [this] { GenerateLevel(); });
    OnEventMethod("DespawnAll", [this] { DespawnAll(); });
}

void LevelControllerBase::OnCreate() {
    ResetPreviousEnd();
}

void LevelControllerBase::ResetPreviousEnd() {
    if (!generator) return;
    // Only a ClassicSpawner takes a previous end; with another kind of spawner this does nothing.
    if (auto* spawner = generator->GetSpawner<ClassicSpawner>()) spawner->SetPreviousEndTransform(beginTransform.Get());
}

void LevelControllerBase::DespawnAll() {
    if (!generator || !generator->GetSpawner()) return;
    generator->GetSpawner()->DespawnAll();
    // The pieces are gone, so the next one must start again from the begin transform.
    ResetPreviousEnd();
}

void LevelControllerBase::SpawnAndReport(const Orvane::Services::GameTools::LevelGenerator::PatternData* data) {
    if (!generator) throw std::logic_error(Object().Name() + ": no generator");
    auto* piece = generator->Spawn(data);
    // No piece is a normal outcome and logs nothing, whereas a missing generator throws.
    if (!piece) return;
    const glm::vec3 at = piece->GetTransform().Position();
    platform::Log::Info(fmt::format("spawned {} at ({:g}, {:g}, {:g})", piece->Object().Name(), at.x, at.y, at.z));
}

/*
 * Gives the world positions that line up a track: where a piece ends and where its runners start.
 */
#include "game/race/track/PatternBehaviour.h"

#include <stdexcept>

SKYDASH_REGISTER_COMPONENT(PatternBehaviour);

glm::vec3 PatternBehaviour::GetEndPointPosition() const {
    if (platform::SceneObject* end = _endPoint.Get()) return end->GetTransform().Position();
    return GetTransform().Position();
}

glm::vec3 PatternBehaviour::GetPlayerSpawnByIndex(int index) const {
    // Negative indices are refused first, as the cast would make them huge.
    if (index < 0 || static_cast<size_t>(index) >= _playersSpawnPosition.size()) {
        throw std::out_of_range("spawn point index out of range");
    }
    return _playersSpawnPosition[static_cast<size_t>(index)]->GetTransform().Position();
}

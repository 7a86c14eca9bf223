#pragma once
// One piece of a track: where runners may spawn on it and where the next piece begins. The track builder fills the
// rest in; the race director reads its spawn points and end point.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class PatternBehaviour : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<PatternBehaviour>& type) {
        type.Field("_playersSpawnPosition", &PatternBehaviour::_playersSpawnPosition)
            .Field("_endPoint", &PatternBehaviour::_endPoint);
    }

    // The world position of the end point (the piece's own position when it has none).
    glm::vec3 GetEndPointPosition() const;
    const std::vector<platform::Ref<platform::SceneObject>>& GetPlayerSpawnTransform() const {
        return _playersSpawnPosition;
    }
    // Throws std::out_of_range for an index outside the spawn points.
    glm::vec3 GetPlayerSpawnByIndex(int index) const;

    void SetPlayersSpawnPosition(std::vector<platform::Ref<platform::SceneObject>> spawns) {
        _playersSpawnPosition = std::move(spawns);
    }
    void SetEndPoint(platform::Ref<platform::SceneObject> endPoint) { _endPoint = std::move(endPoint); }

private:
    std::vector<platform::Ref<platform::SceneObject>> _playersSpawnPosition;  ///< runner start points on this piece
    platform::Ref<platform::SceneObject> _endPoint;                           ///< where the next piece begins
};

#pragma once
// What the race director reads of the track builder (the pattern controller implements it): the pieces of the
// current track, and the finish's z.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Ref.h"

class PatternBehaviour;

class RaceTrack {
public:
    virtual ~RaceTrack() = default;

    // The pieces of the current track in track order.
    virtual const std::vector<platform::Ref<PatternBehaviour>>& GetPatternSpawneds() const = 0;
    // Moves the finish to the z of the position.
    virtual void SetEndGameZPosition(const glm::vec3& position) = 0;
    virtual float GetEndGameZPosition() const = 0;
};

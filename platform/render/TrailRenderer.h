#pragma once
// A trail left behind a moving object, as state: the points it holds, how long a point lives (time), the distance
// between points, widths and colours, and whether it is emitting. Points are added by code (AddPosition); nothing
// follows the object or ages points on its own.

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/LineStyle.h"
#include "platform/render/Renderer.h"

namespace platform {

template <class T>
class TypeBuilder;

class TrailRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<TrailRenderer>& type);

    // Seconds a point lives.
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    bool AutoDestructs() const { return _autodestruct; }
    void SetAutoDestruct(bool autodestruct) { _autodestruct = autodestruct; }
    LineStyle& Style() { return _style; }
    const LineStyle& Style() const { return _style; }

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    const std::vector<glm::vec3>& Positions() const { return _positions; }
    void AddPosition(const glm::vec3& position) { _positions.push_back(position); }
    void AddPositions(const std::vector<glm::vec3>& positions);
    void SetPositions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }
    // Removes every point.
    void Clear() { _positions.clear(); }

private:
    std::vector<glm::vec3> _positions;
    LineStyle _style;
    float _time = 5;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    bool _autodestruct = false;
};

}  // namespace platform

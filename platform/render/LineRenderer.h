#pragma once
// A line through points, as state: its positions (world or local space), widths and colours, and whether it closes
// into a loop. Nothing is drawn.

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/LineStyle.h"
#include "platform/render/Renderer.h"

namespace platform {

template <class T>
class TypeBuilder;

class LineRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New positions are at the origin; a negative count counts as 0.
    void SetPositionCount(int count);
    // Outside [0, PositionCount) a read gives the origin and a write is ignored, each with a warning.
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, const glm::vec3& position);
    const std::vector<glm::vec3>& Positions() const { return _positions; }
    // Also sets the count.
    void SetPositions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }

    LineStyle& Style() { return _style; }
    const LineStyle& Style() const { return _style; }
    bool UsesWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool IsLoop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

private:
    std::vector<glm::vec3> _positions;
    LineStyle _style;
    bool _useWorldSpace = true;
    bool _loop = false;
};

}  // namespace platform

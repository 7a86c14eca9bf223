#pragma once
// The collision-layer masks of the project's named layers, for ray casts that look for one kind of surface.

#include <cstdint>

#include "platform/physics/LayerMask.h"

class StaticLayers {
public:
    // The project's "Ground" layer, which the floors of the track pieces sit on.
    static constexpr int GroundLayer = 8;
    static constexpr uint32_t GroundMask = platform::LayerMask::Of(GroundLayer);
};

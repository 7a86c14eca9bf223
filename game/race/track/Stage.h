#pragma once
// One stage of the track builder's stage list: the pieces of its track as indices into the pool of ordinary pieces.
// Empty: the three pieces are drawn at random; otherwise the first three are used, in order (a chaos stage shuffles
// them first).

#include <cstdint>
#include <vector>

#include "platform/reflect/Reflect.h"

struct Stage {
    std::vector<int32_t> PatternIndex;

    static void Reflect(platform::TypeBuilder<Stage>& type) { type.Field("PatternIndex", &Stage::PatternIndex); }

    bool operator==(const Stage&) const = default;
};

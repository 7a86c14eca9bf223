#pragma once
// The runner's movement state. JUMPING also covers a zipline ride (in the air, driven along the line).

#include "platform/reflect/EnumNames.h"

enum class PlayerState { STANBY = 0, RUNNING = 1, JUMPING = 2, WALL_RUNNING = 3, CLIMBING = 4 };

template <>
struct platform::EnumNames<PlayerState> {
    static constexpr EnumEntry<PlayerState> Entries[] = {
        {PlayerState::STANBY, "STANBY"},     {PlayerState::RUNNING, "RUNNING"},
        {PlayerState::JUMPING, "JUMPING"},   {PlayerState::WALL_RUNNING, "WALL_RUNNING"},
        {PlayerState::CLIMBING, "CLIMBING"},
    };
};

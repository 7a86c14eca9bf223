#pragma once
// What gave a runner a speed boost: a pad of a kind (set per pad on the track), a jump-over obstacle or slider seen
// ahead, or the end of a zipline ride.

#include "platform/reflect/EnumNames.h"

enum class BoostType { WALL_BOOST = 0, JUMP_BOOST = 1, SLIDER_BOOST = 2, OBSTACLE_BOOST = 3, TYROLIENNE_BOOST = 4 };

template <>
struct platform::EnumNames<BoostType> {
    static constexpr EnumEntry<BoostType> Entries[] = {
        {BoostType::WALL_BOOST, "WALL_BOOST"},
        {BoostType::JUMP_BOOST, "JUMP_BOOST"},
        {BoostType::SLIDER_BOOST, "SLIDER_BOOST"},
        {BoostType::OBSTACLE_BOOST, "OBSTACLE_BOOST"},
        {BoostType::TYROLIENNE_BOOST, "TYROLIENNE_BOOST"},
    };
};

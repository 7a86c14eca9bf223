#pragma once
// The three ways a race is played: the classic race (also the daily race), the player as the eagle hunting chicks,
// and the player as a chick fleeing the eagle.

#include "platform/reflect/EnumNames.h"

enum class PlayMode { normal = 0, chaos_Eagle = 1, chaos_Chick = 2 };

template <>
struct platform::EnumNames<PlayMode> {
    static constexpr EnumEntry<PlayMode> Entries[] = {
        {PlayMode::normal, "normal"},
        {PlayMode::chaos_Eagle, "chaos_Eagle"},
        {PlayMode::chaos_Chick, "chaos_Chick"},
    };
};

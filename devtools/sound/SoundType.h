#pragma once
// The two kinds of sound the sound manager keeps apart, so that effects and music mute and stop separately.

#include "platform/reflect/EnumNames.h"

namespace Orvane::Services::GameTools::Sound {

enum class SoundType { FX = 0, Music = 1 };

}  // namespace Orvane::Services::GameTools::Sound

template <>
struct platform::EnumNames<Orvane::Services::GameTools::Sound::SoundType> {
    using E = Orvane::Services::GameTools::Sound::SoundType;
    static constexpr platform::EnumEntry<E> Entries[] = {{E::FX, "FX"}, {E::Music, "Music"}};
};

#include "channel/features/FeatureRandom.h"

#include <cstdint>

#include "platform/random/Random.h"

platform::RandomGenerator FeatureRandom::NewStream() {
    // Set apart from the race's own stream of the same seed.
    constexpr uint64_t kStreamSalt = 0x6368616e6e656c31ull;
    return platform::RandomGenerator(platform::Random::CurrentSeed() ^ kStreamSalt);
}

#pragma once
// A seedable stream of random numbers that gives the same draws for the same seed with every compiler and standard
// library: the engine (xoshiro256**) and every mapping to a range are ours, no std::uniform_*_distribution.
//
// Code that wants its own stream (a track's layout, a bot's decisions) owns one; a generator made without a seed takes
// its seed from the process-wide one (platform/random/Random.h), so a run seeded with --seed stays reproducible.

#include <cstdint>

namespace platform {

class RandomGenerator {
public:
    // Seeded from the process-wide generator, never from the clock.
    RandomGenerator();
    explicit RandomGenerator(uint64_t seed);

    // Starts the stream again as if made with this seed.
    void Reseed(uint64_t seed);
    uint64_t Seed() const { return _seed; }

    uint64_t NextUInt64();

    // A non-negative integer below 2^31 - 1.
    int Next();
    // In [0, max); 0 when max <= 0.
    int Next(int max);
    // In [min, max); min when max <= min.
    int Next(int min, int max);
    // In [0, 1).
    double NextDouble();

    // The engine-style draws the process-wide generator offers.
    // In [min, max): the upper bound is excluded; min when max <= min.
    int Range(int min, int max);
    // In [min, max]: both bounds can come out; min when max <= min.
    float Range(float min, float max);
    // In [0, 1], both ends included.
    float Value();

    // An unbiased draw in [0, bound); 0 when bound is 0.
    uint64_t Below(uint64_t bound);

private:
    uint64_t _seed = 0;
    uint64_t _state[4] = {};
};

}  // namespace platform

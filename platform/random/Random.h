#pragma once
// The process-wide random generator that game code draws from (the engine's global generator). Seeded once from
// std::random_device; the app reseeds it with --seed and tests with a fixed seed, so a seed gives the same run.
// Main thread only, like the rest of the game code.

#include <cstdint>

#include "platform/random/RandomGenerator.h"

namespace platform {

class Random {
public:
    static void Seed(uint64_t seed);
    // Draws a fresh seed from std::random_device; returns it so that a run can be logged and replayed.
    static uint64_t SeedFromDevice();
    // The seed the current stream started from.
    static uint64_t CurrentSeed();

    // In [min, max): the upper bound is excluded; min when max <= min.
    static int Range(int min, int max) { return Generator().Range(min, max); }
    // In [min, max]: both bounds can come out; min when max <= min.
    static float Range(float min, float max) { return Generator().Range(min, max); }
    // In [0, 1], both ends included.
    static float Value() { return Generator().Value(); }
    // A percentage draw: true when a real draw in [1, 100] comes out below the percentage, so 1 or less never
    // fires and even 100 misses now and then. One draw from the stream either way.
    static bool Probability(float percentage) { return Range(1.0f, 100.0f) < percentage; }

    static RandomGenerator& Generator();
};

}  // namespace platform

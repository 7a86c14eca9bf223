/*
 * Keeps one generator in a function-local static, made and seeded from the device on first use;
 * the seeding calls restart that same object in place.
 */
#include "platform/random/Random.h"

#include <random>

namespace platform {
namespace {

uint64_t DeviceSeed() {
    std::random_device device;
    // Joins two draws because one fills only 32 bits.
    return (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(device());
}

}  // namespace

RandomGenerator& Random::Generator() {
    static RandomGenerator generator(DeviceSeed());
    return generator;
}

void Random::Seed(uint64_t seed) {
    Generator().Reseed(seed);
}

uint64_t Random::SeedFromDevice() {
    const uint64_t seed = DeviceSeed();
    Generator().Reseed(seed);
    return seed;
}

uint64_t Random::CurrentSeed() {
    return Generator().Seed();
}

}  // namespace platform

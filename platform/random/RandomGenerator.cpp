#include "platform/random/RandomGenerator.h"

#include <algorithm>
#include <limits>

#include "platform/random/Random.h"

namespace platform {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// 2^24 steps between 0 and 1: every step is an exact float, and both ends can be drawn.
constexpr uint64_t kFloatSteps = uint64_t{1} << 24;

}  // namespace

RandomGenerator::RandomGenerator() : RandomGenerator(Random::Generator().NextUInt64()) {}

RandomGenerator::RandomGenerator(uint64_t seed) {
    Reseed(seed);
}

void RandomGenerator::Reseed(uint64_t seed) {
    _seed = seed;
    // SplitMix64 spreads any seed (0 included) over the whole state, which must never be all zero.
    uint64_t x = seed;
    for (auto& word : _state) word = SplitMix64(x);
}

uint64_t RandomGenerator::NextUInt64() {
    const uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    const uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

uint64_t RandomGenerator::Below(uint64_t bound) {
    if (bound == 0) return 0;
    // Draws under this threshold would make the low values more likely than the others after the modulo.
    const uint64_t threshold = (0 - bound) % bound;
    uint64_t x;
    do {
        x = NextUInt64();
    } while (x < threshold);
    return x % bound;
}

int RandomGenerator::Next() {
    return static_cast<int>(Below(std::numeric_limits<int>::max()));
}

int RandomGenerator::Next(int max) {
    return max <= 0 ? 0 : static_cast<int>(Below(static_cast<uint64_t>(max)));
}

int RandomGenerator::Next(int min, int max) {
    return Range(min, max);
}

double RandomGenerator::NextDouble() {
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
}

float RandomGenerator::Range(float min, float max) {
    if (!(max > min)) return min;
    const double t = static_cast<double>(Below(kFloatSteps + 1)) / static_cast<double>(kFloatSteps);
    // In double, max - min cannot overflow, and t == 1 gives max exactly.
    const double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    return std::clamp(static_cast<float>(value), min, max);
}

float RandomGenerator::Value() {
    return static_cast<float>(static_cast<double>(Below(kFloatSteps + 1)) / static_cast<double>(kFloatSteps));
}

}  // namespace platform

/*
 * Pins down the random numbers: exact output for a fixed seed, replay after reseeding, the bounds
 * of each kind of range, and how evenly draws spread. RandomGenerator carries its own state, while
 * Random is one global stream that also seeds generators made without a seed. Tests that use the
 * global stream for replay therefore seed it first. The seeds are fixed, so even the statistical
 * checks give the same result on each run.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/random/Random.h"
#include "platform/random/RandomGenerator.h"

using namespace platform;

// Seeded runs are replayed on other machines and other standard libraries: the stream of a seed must never change.
TEST(RandomGenerator, SeedGivesTheSameStreamEverywhere) {
    RandomGenerator generator(42);
    EXPECT_EQ(generator.NextUInt64(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(generator.NextUInt64(), 0x6104d9866d113a7eull);
    EXPECT_EQ(generator.NextUInt64(), 0xae17533239e499a1ull);

    // Back to the start of the stream. These draws pin the mapping from raw bits to a range as
    // well, which could change while the raw values above stay the same.
    generator.Reseed(42);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(generator.Range(-10, 10));
    EXPECT_EQ(draws, (std::vector<int>{-8, -8, -1, 3, 6, -6, 4, -3}));
}

TEST(RandomGenerator, SameSeedSameDrawsOtherSeedOtherDraws) {
    // Mixes the kinds of draw, so a kind that used up a different amount of the stream would shift
    // the ones after it. Ints and floats fit a double exactly, so comparing with == is sound.
    auto draw = [](uint64_t seed) {
        RandomGenerator generator(seed);
        std::vector<double> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(generator.Next(100));
            values.push_back(generator.NextDouble());
            values.push_back(generator.Range(-1.0f, 1.0f));
            values.push_back(generator.Value());
        }
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(Random, ReseedingTheGlobalGeneratorReplaysIt) {
    Random::Seed(1234);
    EXPECT_EQ(Random::CurrentSeed(), 1234u);
    std::vector<float> first;
    for (int i = 0; i < 10; ++i) first.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::Value());
    Random::Seed(1234);
    std::vector<float> second;
    for (int i = 0; i < 10; ++i) second.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::Value());
    EXPECT_EQ(first, second);
}

TEST(Random, GeneratorWithoutSeedFollowsTheGlobalSeed) {
    Random::Seed(99);
    RandomGenerator a;
    // Making a generator without a seed moves the global stream on, so it has to be set back for b
    // to start like a.
    Random::Seed(99);
    RandomGenerator b;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextUInt64(), b.NextUInt64());
    RandomGenerator c;  // the global stream moved on: another seed
    EXPECT_NE(c.Seed(), a.Seed());
}

struct IntRangeCase {
    int min, max;
};

TEST(RandomGenerator, IntegerRangesExcludeTheUpperBound) {
    const IntRangeCase cases[] = {
        {0, 1}, {0, 2}, {-5, 5}, {-3, -1}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
    RandomGenerator generator(5);
    for (const auto& c : cases) {
        // Taken in 64 bits: INT_MIN to INT_MAX spans 4294967295, which overflows an int.
        const int64_t span = static_cast<int64_t>(c.max) - c.min;
        // Values are counted only for small spans: -5 to 5 gets 10 slots, the full int range gets
        // none and is checked for its bounds alone.
        std::vector<int> seen(span <= 16 ? static_cast<size_t>(span) : 0, 0);
        // With at most 10 values in a counted range, 4000 draws make a missed one practically
        // impossible unless the mapping can't reach it.
        for (int i = 0; i < 4000; ++i) {
            const int value = generator.Range(c.min, c.max);
            ASSERT_GE(value, c.min) << c.min << ".." << c.max;
            ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            if (!seen.empty()) ++seen[static_cast<size_t>(value - c.min)];
        }
        for (size_t v = 0; v < seen.size(); ++v) EXPECT_GT(seen[v], 0) << "never drew " << c.min + int(v);
    }
}

TEST(RandomGenerator, EmptyAndInvertedRangesGiveTheMinimum) {
    RandomGenerator generator(3);
    // An empty range and an inverted one both give the first argument, so {7, 3} gives 7 and not
    // 3.
    const IntRangeCase cases[] = {{5, 5}, {7, 3}, {0, INT_MIN}, {INT_MAX, INT_MAX}};
    for (const auto& c : cases) {
        EXPECT_EQ(generator.Range(c.min, c.max), c.min);
        EXPECT_EQ(generator.Next(c.min, c.max), c.min);
        EXPECT_EQ(generator.Range(float(c.min), float(c.max)), float(c.min));
    }
    EXPECT_EQ(generator.Next(0), 0);
    EXPECT_EQ(generator.Next(-4), 0);
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(2.5f, -1.0f), 2.5f);
}

TEST(RandomGenerator, FloatRangesAndFractionsStayInTheirBounds) {
    struct FloatCase {
        float min, max;
    };
    // The narrow range has floats about 0.0000076 apart, so rounding can easily step over a bound.
    // In the last one max - min overflows to infinity, so the plain min + t * (max - min) would
    // leave the range.
    const FloatCase cases[] = {{0, 1}, {-2.5f, 2.5f}, {100, 100.001f}, {-FLT_MAX, FLT_MAX}};
    RandomGenerator generator(11);
    for (const auto& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const float value = generator.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            // Float ranges may return their upper bound, unlike the integer ranges; Value below
            // may also return 1, while NextDouble stays under it.
            ASSERT_LE(value, c.max);
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const float value = generator.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const double fraction = generator.NextDouble();
        ASSERT_GE(fraction, 0.0);
        ASSERT_LT(fraction, 1.0);
        const int below = generator.Next(3);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 3);
        ASSERT_GE(generator.Next(), 0);
    }
}

// A biased mapping (a plain modulo, a rounding float scale) skews the game's weighted draws.
TEST(RandomGenerator, DrawsAreSpreadEvenly) {
    RandomGenerator generator(2024);
    constexpr int kBuckets = 10, kDraws = 100000;
    int ints[kBuckets] = {}, floats[kBuckets] = {};
    for (int i = 0; i < kDraws; ++i) {
        ++ints[generator.Range(0, kBuckets)];
        // A draw of exactly 1.0 would give index 10, one past the array, so it is put in the last
        // bucket.
        ++floats[std::min(kBuckets - 1, static_cast<int>(generator.Range(0.0f, 1.0f) * kBuckets))];
    }
    for (int b = 0; b < kBuckets; ++b) {
        // Each bucket expects 10000 draws and may be off by 500. Chance alone gives a standard
        // deviation of about 95, so a larger gap points to bias.
        EXPECT_NEAR(ints[b], kDraws / kBuckets, kDraws / kBuckets / 20) << "integer bucket " << b;
        EXPECT_NEAR(floats[b], kDraws / kBuckets, kDraws / kBuckets / 20) << "float bucket " << b;
    }
}
